/*
 * Carries a failed barcode lookup to the user interface as one translated sentence.
 * BarcodeService::lookup builds it from one of the static messages and hands it to its failed
 * callback instead of throwing it.
 */
#pragma once
// The one failure of a barcode lookup; its message is a sentence shown to the user as is.

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

class BarcodeLookupException : public std::runtime_error {
public:
    // The base class holds the sentence as UTF-8 for what(); message_ keeps the QString, so
    // message() needs no conversion back.
    explicit BarcodeLookupException(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

    static QString invalidCodeMessage()
    {
        return QCoreApplication::translate("BarcodeLookup", "A barcode has 8 to 14 digits. Please check it.");
    }
    static QString serverErrorMessage()
    {
        return QCoreApplication::translate("BarcodeLookup",
                                           "We couldn't retrieve that food information. Please try again.");
    }
    // Also given for a 200 answer whose body cannot be decoded or parsed, not just when no status
    // arrived.
    static QString unreachableMessage()
    {
        return QCoreApplication::translate(
            "BarcodeLookup",
            "We couldn't reach the food database. Check your connection and try again, or enter the food manually.");
    }

private:
    QString message_;
};
