/*
 * Puts the input in a scratch file, loads it in place, and compares the result with what other
 * ways of reading the same text give: the two-step diary, the tree reader and a reading of the
 * saved JSON. Records are compared by the JSON that StateDocuments::write makes of them. An input
 * that is refused ends the run with 0, but for a diary only after the two-step reading was given
 * the same text and had to refuse it or give up. A rule that does not hold goes to fuzz::broken.
 */
#include "state_document_target.h"

#include "data/app_state/document_names.h"
#include "data/app_state/state_documents.h"
#include "data/store/file_store.h"
#include "fuzz_support.h"

#include <QFile>

#include <functional>
#include <optional>

namespace {

// Takes a checked document's root as well as a Json tree, so that the results compared later have
// gone through the same three steps.
template <typename D>
void readAsLoaded(const QString& name, const D& document, StateData& into)
{
    StateDocuments::read(name, document, into);
    StateDocuments::addDefaultReminders(into);
    StateDocuments::sortLogs(into);
}

// Bytes that are not valid UTF-8 are replaced, since a plain dump would throw while the message is
// being made.
QString shown(const Json& value)
{
    return QString::fromStdString(value.dump(1, ' ', false, Json::error_handler_t::replace));
}

// Read in two steps, from any day, a diary gives what one reading gives and refuses what it
// refuses, whether the first step is taken from the checked text or from the text unchecked
// (where it may give up, and the text is checked first). `whole` is what one reading gave,
// none when it refused the document.
void checkTwoSteps(const std::function<std::optional<StateDocuments::DiaryInTwoSteps>(const QString&)>& firstStep,
                   const std::optional<Json>& whole)
{
    // As text, the first sorts before any date written in digits and the last after it.
    for (const QString& from : {QStringLiteral("0000-00-00"), QStringLiteral("2024-06-15"), QStringLiteral("~")}) {
        StateData read;
        try {
            const std::optional<StateDocuments::DiaryInTwoSteps> steps = firstStep(from);
            if (!steps)
                continue;
            const SharedList<DiaryEntry> recent = steps->recent();
            read.entries = steps->whole().entries;
            for (const Shared<DiaryEntry>& entry : recent) {
                if (!read.entries.contains(entry))
                    fuzz::broken("the whole diary holds the recent days' very records", entry->id);
            }
        } catch (const JsonReadError&) {
            if (whole)
                fuzz::broken("two steps read what one reading reads", from);
            continue;
        } catch (const StateDocuments::DiaryTextRefused&) {
            if (whole)
                fuzz::broken("two steps accept the text one reading accepts", from);
            continue;
        }
        // The entries are compared as the two steps gave them: readAsLoaded's sorting is not run
        // on them.
        if (!whole)
            fuzz::broken("two steps refuse what one reading refuses", from);
        else if (StateDocuments::write(DocumentName::diary, read) != *whole)
            fuzz::broken("two steps give the records of one reading", from);
    }
}

void checkTwoSteps(const QByteArray& text, const std::optional<json::Document>& checked,
                   const std::optional<Json>& whole)
{
    checkTwoSteps([&](const QString& from) { return StateDocuments::DiaryInTwoSteps::skimmed(text, from); }, whole);
    // Text that is no document has only the skimmed way to go.
    if (checked)
        checkTwoSteps(
            [&](const QString& from) { return std::optional(StateDocuments::DiaryInTwoSteps(*checked, from)); }, whole);
}

} // namespace

int fuzzStateDocument(const QString& name, const std::uint8_t* data, std::size_t size)
{
    fuzz::startQt();
    // Set at the first call and kept, so a process has to stay with one document name.
    static const QString path = fuzz::scratchFolder() + u'/' + name + QStringLiteral(".json");
    {
        // The block closes the file, which flushes it, before it is read.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::broken("the scratch file can be written", file.errorString());
        file.write(fuzz::bytes(data, size));
    }
    const FileStore::Loaded loaded = FileStore::readDocument(path);
    const bool isDiary = name == DocumentName::diary;
    if (!loaded.document) {
        if (isDiary)
            checkTwoSteps(fuzz::bytes(data, size), std::nullopt, std::nullopt);
        return 0;
    }

    StateData state;
    try {
        readAsLoaded(name, loaded.document->root(), state);
    } catch (const JsonReadError&) {
        if (isDiary)
            checkTwoSteps(fuzz::bytes(data, size), loaded.document, std::nullopt);
        return 0;
    }

    const Json saved = StateDocuments::write(name, state);
    if (isDiary)
        checkTwoSteps(fuzz::bytes(data, size), loaded.document, saved);
    // The tree reader is the reference: it reads the same text to the same records.
    if (const std::optional<Json> tree = FileStore::readObject(path)) {
        StateData fromTree;
        // The text was accepted once already, so here a refusal is a failure too.
        try {
            readAsLoaded(name, *tree, fromTree);
        } catch (const std::exception& e) {
            fuzz::broken("the tree reader reads what was read in place", QString::fromUtf8(e.what()));
        }
        if (StateDocuments::write(name, fromTree) != saved)
            fuzz::broken("both readers read the same records", shown(saved));
    } else {
        fuzz::broken("the tree reader accepts what was read in place", name);
    }
    // dump() throws on a string that is not valid UTF-8, so the readers must not let one through.
    try {
        (void)saved.dump(); // what FileStore::write does first
    } catch (const Json::exception& e) {
        fuzz::broken("a document that was read can be saved", QString::fromUtf8(e.what()));
    }
    StateData reread;
    try {
        readAsLoaded(name, saved, reread);
    } catch (const std::exception& e) {
        fuzz::broken("a saved document reads back", QString::fromUtf8(e.what()) + u'\n' + shown(saved));
    }
    // The default reminders were added before both writes, so adding them a second time must
    // change nothing.
    const Json savedAgain = StateDocuments::write(name, reread);
    if (savedAgain != saved)
        fuzz::broken("a saved document reads back as saved",
                     shown(saved) + QStringLiteral("\n---\n") + shown(savedAgain));
    return 0;
}
