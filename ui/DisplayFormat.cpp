#include "ui/DisplayFormat.h"

namespace belvarin {

QString QtDisplayFormat(const std::string& p)
{
    QString out;
    QString literal;
    auto flushLiteral = [&] {
        if (literal.isEmpty())
            return;
        out += u'\'' + QString(literal).replace(u'\'', QStringLiteral("''")) + u'\'';
        literal.clear();
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] != '%' || i + 1 == p.size()) {
            literal += QChar::fromLatin1(p[i]);
            continue;
        }
        char c = p[++i];
        if ((c == '-' || c == 'E' || c == 'O') && i + 1 < p.size())
            c = p[++i];
        QString field;
        switch (c) {
        case 'd':
            field = "dd";
            break;
        case 'e':
            field = "d";
            break;
        case 'm':
            field = "MM";
            break;
        case 'Y':
            field = "yyyy";
            break;
        case 'y':
            field = "yy";
            break;
        case 'b':
        case 'h':
            field = "MMM";
            break;
        case 'B':
            field = "MMMM";
            break;
        case 'a':
            field = "ddd";
            break;
        case 'A':
            field = "dddd";
            break;
        case 'H':
            field = "HH";
            break;
        case 'k':
            field = "H";
            break;
        case 'I':
            field = "hh";
            break;
        case 'l':
            field = "h";
            break;
        case 'M':
            field = "mm";
            break;
        case 'S':
            field = "ss";
            break;
        case 'p':
            field = "AP";
            break;
        case 'P':
            field = "ap";
            break;
        case 'F':
            field = "yyyy-MM-dd";
            break;
        case 'T':
            field = "HH:mm:ss";
            break;
        case 'D':
            field = "MM/dd/yy";
            break;
        case '%':
            literal += u'%';
            continue;
        default:
            return {};
        }
        flushLiteral();
        out += field;
    }
    flushLiteral();
    return out;
}

} // namespace belvarin
