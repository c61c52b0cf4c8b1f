#include "ui/common/private/decimal_input.h"

#include <QCoreApplication>
#include <QValidator>

namespace {

bool accepted(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',');
}

// A validator that never rejects: it removes what it does not accept, keeping the cursor
// where the user left it relative to the characters that stay. QLineEdit takes the
// changed text, so a paste of "12 kg" leaves "12".
class DecimalFilter : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        QString kept;
        kept.reserve(input.size());
        int newPos = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (accepted(input.at(i)))
                kept.append(input.at(i));
            else if (i < pos)
                --newPos;
        }
        input = kept;
        pos = newPos;
        return Acceptable;
    }
};

} // namespace

const QValidator* decimalInput()
{
    static const QValidator* filter = new DecimalFilter(QCoreApplication::instance());
    return filter;
}
