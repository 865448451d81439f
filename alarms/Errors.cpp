#include "alarms/Errors.h"

#include <cstring>

namespace belvarin {

namespace {

std::vector<Problem> One(Problem problem)
{
    std::vector<Problem> problems;
    problems.push_back(std::move(problem));
    return problems;
}

std::vector<Problem> NotEmpty(std::vector<Problem> problems)
{
    if (problems.empty())
        problems.push_back({});
    return problems;
}

} // namespace

std::string_view ErrorCodeName(ErrorCode code)
{
    switch (code) {
    case ErrorCode::CannotOpenFile:
        return "CannotOpenFile";
    case ErrorCode::CannotCreateFile:
        return "CannotCreateFile";
    case ErrorCode::NotAnInteger:
        return "NotAnInteger";
    case ErrorCode::NotADate:
        return "NotADate";
    case ErrorCode::NotATime:
        return "NotATime";
    case ErrorCode::NotADateAndTime:
        return "NotADateAndTime";
    case ErrorCode::IndexOutOfBounds:
        return "IndexOutOfBounds";
    case ErrorCode::InvalidDataType:
        return "InvalidDataType";
    case ErrorCode::FailedToSetData:
        return "FailedToSetData";
    case ErrorCode::ChangesNotSaved:
        return "ChangesNotSaved";
    case ErrorCode::UnsupportedRepeat:
        return "UnsupportedRepeat";
    case ErrorCode::DatabaseDamaged:
        return "DatabaseDamaged";
    case ErrorCode::OutsideVersionDamaged:
        return "OutsideVersionDamaged";
    case ErrorCode::OutsideChangesNotJoined:
        return "OutsideChangesNotJoined";
    case ErrorCode::AlarmFilePlaceTaken:
        return "AlarmFilePlaceTaken";
    case ErrorCode::Unexpected:
        return "Unexpected";
    }
    return "Unknown";
}

std::string LogText(const Problem& p)
{
    std::string text(ErrorCodeName(p.code));
    if (p.alarm)
        text += " alarm '" + *p.alarm + "'";
    if (!p.subject.empty())
        text += " '" + p.subject + "'";
    if (!p.file.empty())
        text += " file '" + p.file + "'";
    if (p.systemError != 0)
        text += ": " + std::string(std::strerror(p.systemError));
    if (!p.reason.empty())
        text += ": " + p.reason;
    return text;
}

std::string LogText(const std::vector<Problem>& problems)
{
    std::string text;
    for (const Problem& p : problems)
        text += (text.empty() ? "" : "\n") + LogText(p);
    return text;
}

BelvarinError::BelvarinError(Problem problem) : BelvarinError(One(std::move(problem))) {}

BelvarinError::BelvarinError(std::vector<Problem> problems)
    : std::runtime_error(LogText(NotEmpty(problems))), m_problems(NotEmpty(std::move(problems)))
{
}

std::vector<Problem> ProblemsOf(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const BelvarinError*>(&e))
        return error->Problems();
    Problem p(ErrorCode::Unexpected);
    p.reason = e.what();
    return One(std::move(p));
}

void RaiseError(ErrorCode code, std::string subject)
{
    throw BelvarinError(Problem(code, std::move(subject)));
}

Problem FileProblem(ErrorCode code, std::string path, int systemError)
{
    Problem p(code, std::move(path));
    p.systemError = systemError;
    return p;
}

} // namespace belvarin
