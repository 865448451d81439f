#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace belvarin {

// Every error the logic raises carries the text the user is shown.
class BelvarinError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file that exists but cannot be read. What was meant to be loaded from it stays unloaded, so the
// file is never written over in that run.
class UnreadableFileError : public BelvarinError
{
public:
    using BelvarinError::BelvarinError;
};

// Replaces the first "%s" or "%d" of pattern by arg: the messages take one argument each.
std::string FormatMessage(std::string_view pattern, std::string_view arg);

[[noreturn]] void RaiseError(std::string_view pattern, std::string_view arg);

} // namespace belvarin
