#include "data/app_state/state_loader.h"

#include "data/app_state/diary_day_index.h"
#include "data/app_state/document_names.h"
#include "data/app_state/state_documents.h"

#include <QFile>

namespace {

// Reads one document: its file, else its ".bak"; a damaged file is set aside once the
// document is read from its copy or starts empty. With `twoSteps`, a diary read from its
// own file is read in two steps and `twoSteps` gets the reading; the rest of it is then
// up to finishDiary.
class DocumentReading {
public:
    DocumentReading(const FileStore& store, const QString& name, const QString& stamp,
                    std::shared_ptr<std::mutex> settingAside)
        : store_(store), name_(name), stamp_(stamp), settingAside_(std::move(settingAside))
    {
    }

    StateLoader::Result read(std::optional<QString> recentFrom,
                             std::shared_ptr<StateDocuments::DiaryInTwoSteps>* twoSteps)
    {
        StateLoader::Result result;
        if (readFrom(mainFile(), result, recentFrom, twoSteps))
            return result;
        fallBack(result);
        return result;
    }

    // The second step of a diary read in two steps; a failure falls back as one reading would have.
    StateLoader::DiaryRest finishDiary(const StateDocuments::DiaryInTwoSteps& twoSteps)
    {
        StateLoader::DiaryRest rest;
        try {
            rest.diary = twoSteps.whole();
            if (rest.diary.noteAgain)
                DiaryDayIndex::noteBeside(store_, std::int64_t(rest.diary.placed.size()), dayBlocksOf(rest.diary));
            return rest;
        } catch (const std::exception& e) {
            StateLoader::Result result;
            result.log.append(QStringLiteral("Cannot read %1: %2").arg(mainFile(), QString::fromUtf8(e.what())));
            mainDamaged_ = true;
            fallBack(result);
            if (result.diary)
                rest.diary = std::move(*result.diary);
            rest.diary.entries = std::move(result.data.entries);
            rest.diary.holdsTheRecentDays = false;
            rest.recoveries = std::move(result.recoveries);
            rest.toSaveAgain = std::move(result.toSaveAgain);
            rest.log = std::move(result.log);
            return rest;
        }
    }

private:
    QString mainFile() const { return store_.file(name_); }

    std::optional<QString> setAside(const QString& path) const
    {
        const std::lock_guard<std::mutex> lock(*settingAside_);
        return store_.setAside(path, stamp_);
    }

    // Reads the document from `path` into `result`; false, with the reason logged, when it
    // holds none.
    bool readFrom(const QString& path, StateLoader::Result& result, const std::optional<QString>& recentFrom,
                  std::shared_ptr<StateDocuments::DiaryInTwoSteps>* twoSteps)
    {
        const bool exists = QFile::exists(path);
        if (exists && recentFrom && twoSteps) {
            // The recent days first, from the stretches the day index names: the years
            // before them are not read yet.
            if (std::optional<StateDocuments::DiaryInTwoSteps> indexed =
                    StateDocuments::DiaryInTwoSteps::fromDayIndex(path, *recentFrom)) {
                *twoSteps = std::make_shared<StateDocuments::DiaryInTwoSteps>(std::move(*indexed));
                result.data.entries = (*twoSteps)->recent();
                return true;
            }
        }
        FileStore::Text text = FileStore::readText(path);
        if (text.bytes && recentFrom && twoSteps) {
            // The recent days first, from a quick look: the check waits for the second step.
            if (std::optional<StateDocuments::DiaryInTwoSteps> skimmed =
                    StateDocuments::DiaryInTwoSteps::skimmed(*text.bytes, *recentFrom)) {
                *twoSteps = std::make_shared<StateDocuments::DiaryInTwoSteps>(std::move(*skimmed));
                result.data.entries = (*twoSteps)->recent();
                return true;
            }
        }
        FileStore::Loaded loaded = text.bytes ? FileStore::checkDocument(std::move(*text.bytes))
                                              : FileStore::Loaded{std::nullopt, text.problem};
        if (!loaded.problem.isEmpty())
            result.log.append(QStringLiteral("Cannot read %1: %2").arg(path, loaded.problem));
        if (loaded.document) {
            try {
                if (recentFrom && twoSteps) {
                    *twoSteps =
                        std::make_shared<StateDocuments::DiaryInTwoSteps>(std::move(*loaded.document), *recentFrom);
                    result.data.entries = (*twoSteps)->recent();
                } else if (name_ == DocumentName::diary) {
                    DiaryRead diary = StateDocuments::readDiary(*loaded.document);
                    diary.asEncoded = DiaryDayIndex::notesTheFileAsItIs(path);
                    result.data.entries = diary.entries;
                    result.diary = std::move(diary);
                } else {
                    StateDocuments::read(name_, loaded.document->root(), result.data);
                }
                return true;
            } catch (const std::exception& e) {
                result.log.append(QStringLiteral("Cannot read %1: %2").arg(path, QString::fromUtf8(e.what())));
            }
        }
        if (path == mainFile() && exists)
            mainDamaged_ = true;
        return false;
    }

    // The main file held no document: the ".bak" is read, else the document starts empty.
    void fallBack(StateLoader::Result& result)
    {
        const QString backup = store_.backupFile(name_);
        if (readFrom(backup, result, std::nullopt, nullptr)) {
            std::optional<QString> aside;
            if (mainDamaged_) // never let the next save copy the damaged file over this good copy
                aside = setAside(mainFile());
            result.log.append(
                QStringLiteral("The %1 document could not be read from %2; the earlier copy %3 was used%4")
                    .arg(name_, mainFile(), backup,
                         aside ? QStringLiteral("; the damaged file was set aside as ") + *aside : QString()));
            result.recoveries.append({name_, backup, aside});
            result.toSaveAgain.append(name_);
            return;
        }
        if (mainDamaged_) {
            const auto aside = setAside(mainFile());
            result.log.append(
                QStringLiteral("The %1 document could not be read and starts empty%2")
                    .arg(name_, aside ? QStringLiteral("; the damaged file was kept as ") + *aside : QString()));
            result.recoveries.append({name_, std::nullopt, aside});
        }
        StateDocuments::clear(name_, result.data);
    }

    FileStore store_;
    QString name_;
    QString stamp_;
    std::shared_ptr<std::mutex> settingAside_;
    bool mainDamaged_ = false;
};

} // namespace

StateLoader::StateLoader(const FileStore& store, const QString& stamp, std::optional<QString> recentFrom)
{
    for (const QString& name : StateDocuments::names) {
        auto reading = std::make_shared<DocumentReading>(store, name, stamp, settingAside_);
        const std::optional<QString> from = name == DocumentName::diary ? recentFrom : std::nullopt;
        documents_.push_back(std::async(std::launch::async, [reading, from] {
            std::shared_ptr<StateDocuments::DiaryInTwoSteps> twoSteps;
            Result result = reading->read(from, &twoSteps);
            // The second step waits until the rest is asked for, and is then read on the
            // thread that asks (its slices on threads of their own): until the first frame is
            // up, the machine's cores are the window's.
            if (twoSteps) // else read whole after all: from its copy, or empty
                result.diaryRest = std::async(std::launch::deferred, [reading, twoSteps] {
                                       return reading->finishDiary(*twoSteps);
                                   }).share();
            return result;
        }));
    }
}

StateLoader::~StateLoader()
{
    for (std::future<Result>& document : documents_) {
        if (document.valid())
            document.wait();
    }
}

StateLoader::Result StateLoader::take()
{
    Result all;
    for (std::size_t i = 0; i < documents_.size(); ++i) {
        const QString& name = StateDocuments::names[qsizetype(i)];
        Result one = documents_[i].get();
        StateDocuments::take(name, one.data, all.data);
        if (one.diary)
            all.diary = std::move(one.diary);
        all.recoveries.append(one.recoveries);
        all.toSaveAgain.append(one.toSaveAgain);
        all.log.append(one.log);
        if (one.diaryRest.valid())
            all.diaryRest = std::move(one.diaryRest);
    }
    documents_.clear();
    return all;
}

QString StateLoader::stampFor(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}
