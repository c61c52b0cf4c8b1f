#include "data/app_state/app_state.h"

#include "core/units.h"
#include "data/app_state/day_cache_filler.h"
#include "data/app_state/day_totals.h"
#include "data/app_state/diary_text.h"
#include "data/app_state/document_names.h"
#include "data/app_state/logged_day_tally.h"
#include "data/app_state/save_worker.h"
#include "data/app_state/state_documents.h"
#include "data/app_state/state_loader.h"

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <chrono>

namespace {

std::shared_future<std::shared_ptr<const Catalog>> atHand(std::shared_ptr<const Catalog> catalog)
{
    std::promise<std::shared_ptr<const Catalog>> read;
    read.set_value(std::move(catalog));
    return read.get_future().share();
}

} // namespace

AppState::AppState(std::shared_ptr<const Catalog> catalog, FileStore store, QObject* parent)
    : AppState(atHand(std::move(catalog)), std::move(store), parent)
{
}

AppState::AppState(std::shared_future<std::shared_ptr<const Catalog>> catalog, FileStore store, QObject* parent)
    : QObject(parent), catalog_(std::move(catalog)), store_(std::move(store)),
      diaryText_(std::make_unique<DiaryText>()), loggedDays_(std::make_unique<LoggedDayTally>())
{
    clock = [] { return QDateTime::currentDateTime(); };
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(saveDelayMs);
    connect(&saveTimer_, &QTimer::timeout, this, &AppState::saveInBackground);
    encodeAheadTimer_.setSingleShot(true);
    connect(&encodeAheadTimer_, &QTimer::timeout, this, &AppState::encodeDiaryAhead);
    // Minutes ahead: a coarse timer may be late by seconds.
    dayTimer_.setSingleShot(true);
    dayTimer_.setTimerType(Qt::PreciseTimer);
    connect(&dayTimer_, &QTimer::timeout, this, &AppState::watchDay);
    refusedSaveRetry_.setSingleShot(true);
    refusedSaveRetry_.setInterval(std::chrono::seconds(2));
    connect(&refusedSaveRetry_, &QTimer::timeout, this, &AppState::saveInBackground);
    // Called on the grouping's thread; the result is taken in on the event loop.
    dayCacheFiller_ = std::make_unique<DayCacheFiller>(
        [this] { QMetaObject::invokeMethod(this, &AppState::takeDayCachesAhead, Qt::QueuedConnection); });
    // Called on the writing thread; the outcome is taken in on the event loop.
    writer_ = std::make_unique<SaveWorker>(
        store_, [this] { QMetaObject::invokeMethod(this, &AppState::takeSaveOutcomes, Qt::QueuedConnection); });
}

AppState::~AppState()
{
    // Their threads post to this object.
    if (restReading_.valid())
        restReading_.wait();
    dayCacheFiller_->stop();
    dispose();
}

QDateTime AppState::now() const
{
    return clock();
}

QString AppState::today() const
{
    return Day::key(now());
}

void AppState::watchDay()
{
    const QDateTime at = now();
    const QString day = Day::key(at);
    const bool moved = !watchedDay_.isEmpty() && day != watchedDay_;
    watchedDay_ = day;
    // The first moment of tomorrow, also where the clocks skip midnight; a timer that ends a
    // little early looks again at once.
    const qint64 untilMidnight = at.msecsTo(at.date().addDays(1).startOfDay());
    dayTimer_.start(std::chrono::milliseconds(std::clamp<qint64>(untilMidnight, 1, dayCheckPeriod.count())));
    if (moved)
        Q_EMIT dayChanged();
}

void AppState::load()
{
    StateLoader reading(store_, StateLoader::stampFor(now()));
    load(reading);
}

void AppState::load(StateLoader& reading)
{
    // The documents are read each on its own thread; the log lines come in document order.
    StateLoader::Result read = reading.take();
    for (const QString& line : std::as_const(read.log))
        qDebug().noquote() << line;
    recoveries_ = std::move(read.recoveries);
    for (const QString& name : std::as_const(read.toSaveAgain))
        markDirty(name);
    install(std::move(read.data), std::move(read.diaryRest), std::move(read.diary));
}

void AppState::completeLoad()
{
    if (!diaryRest_.valid())
        return;
    DiaryRest rest = std::exchange(diaryRest_, {}).get();
    for (const QString& line : rest.log)
        qDebug().noquote() << line;
    recoveries_.append(rest.recoveries);
    for (const QString& name : rest.toSaveAgain)
        markDirty(name);
    const SharedList<DiaryEntry> recentDays = std::exchange(recentDays_, {});
    // Nothing of the diary changed since the recent days came: what the rest was read with
    // (its text, its days' totals) is the diary's as it stands.
    const bool asRead = diaryRevision_ == revisionInstalled_;
    if (!rest.diary.holdsTheRecentDays || entries == recentDays) {
        entries = rest.diary.entries;
    } else {
        // The recent days changed before the rest came (nothing the window does: it completes
        // the load first): the older entries go before them, so that none is lost.
        QSet<const DiaryEntry*> isRecent;
        for (const Shared<DiaryEntry>& e : recentDays)
            isRecent.insert(e.get());
        SharedList<DiaryEntry> merged;
        for (const Shared<DiaryEntry>& e : rest.diary.entries) {
            if (!isRecent.contains(e.get()))
                merged.append(e);
        }
        merged.append(entries);
        entries = std::move(merged);
    }
    dataInstalled();
    if (asRead)
        keepAsRead(std::move(rest.diary));
    Q_EMIT changed();
    loadCompleted();
}

void AppState::completeLoadInBackground()
{
    if (!loadPending() || restReading_.valid())
        return;
    restReading_ = std::async(std::launch::async, [this, rest = diaryRest_] {
        rest.wait(); // reads it here, unless completeLoad() came first
        QMetaObject::invokeMethod(
            this,
            [this] {
                restReading_.wait(); // its thread is at its end
                restReading_ = {};
                completeLoad();
            },
            Qt::QueuedConnection);
    });
}

void AppState::whenLoadCompleted(std::function<void()> then)
{
    if (!loadPending()) {
        then();
        return;
    }
    afterLoad_.push_back(std::move(then));
    completeLoadInBackground();
}

void AppState::loadCompleted()
{
    // Each asks again: a load started meanwhile (a reload) is waited for too.
    for (std::function<void()>& then : std::exchange(afterLoad_, {}))
        QMetaObject::invokeMethod(
            this, [this, then = std::move(then)]() mutable { whenLoadCompleted(std::move(then)); },
            Qt::QueuedConnection);
}

void AppState::keepAsRead(DiaryRead diary)
{
    if (diary.entries != entries)
        return;
    dayTotals_ = std::move(diary.totals);
    if (diary.asEncoded)
        diaryText_->keep(std::move(diary.text), entries, diary.placed);
}

void AppState::dropPendingLoad()
{
    // The files may be replaced or deleted next: the rest is not being read from them meanwhile.
    if (restReading_.valid())
        restReading_.wait();
    diaryRest_ = {};
    recentDays_.clear();
    loadCompleted();
}

void AppState::install(StateData data, std::shared_future<DiaryRest> diaryRest, std::optional<DiaryRead> diary)
{
    if (loadPending())
        dropPendingLoad(); // replaced unread
    StateDocuments::addDefaultReminders(data);
    StateDocuments::sortLogs(data);
    // The data replaced goes on the writing thread, once nothing here holds its records:
    // freeing years of records would hold up the event loop.
    auto replaced = std::make_shared<StateData>(std::move(static_cast<StateData&>(*this)));
    static_cast<StateData&>(*this) = std::move(data);
    allRecipes.reset();
    // Only load() installs a diary whose rest is still to come; anything else replaces it.
    diaryRest_ = std::move(diaryRest);
    recentDays_ = diaryRest_.valid() ? entries : SharedList<DiaryEntry>();
    dataInstalled();
    revisionInstalled_ = diaryRevision_;
    if (diary)
        keepAsRead(std::move(*diary));
    writer_->run([replaced] {});
    loaded_ = true;
    Q_EMIT changed();
}

void AppState::dataInstalled()
{
    dropDayCaches();
    dayTotals_.reset();
    diaryText_->clear();
    ++diaryRevision_;
    // What works ahead on the whole diary waits for it.
    if (fillsDayCachesAhead && !loadPending())
        fillDayCachesAhead();
    else
        dayCacheFiller_->stop(); // a grouping of the previous data must not land
    // Once the first frames are up, the diary's text is made on the writing thread.
    if (loadPending())
        encodeAheadTimer_.stop();
    else
        encodeAheadTimer_.start(encodeAheadDelayMs);
}

void AppState::reload()
{
    dropPendingLoad(); // read again below
    discardPendingSaves();
    static_cast<StateData&>(*this) = StateData();
    dropDayCaches();
    allRecipes.reset();
    load();
    if (onRemindersChanged)
        onRemindersChanged();
}

void AppState::dispose()
{
    saveTimer_.stop();
    encodeAheadTimer_.stop();
    refusedSaveRetry_.stop();
}

void AppState::discardPendingSaves()
{
    saveTimer_.stop();
    writer_->waitUntilIdle();
    writer_->takeOutcomes();
    savesWriting_ = 0;
    dirty_.clear();
    failedUnsaved_.clear();
}

void AppState::markDirty(const QString& document)
{
    // Every change of the logs marks them, the operations that mark them without the change
    // hook (a check-in, clearing the history) included.
    if (document == DocumentName::logs)
        loggedDays_->dropLogs();
    if (!dirty_.contains(document))
        dirty_.append(document);
}

void AppState::markChanged(const QString& document, const std::optional<QString>& day)
{
    if (document == DocumentName::diary) {
        ++diaryRevision_;
        if (dayCacheFiller_->pending())
            fillDayCachesAhead(); // what it groups is out of date
        if (day) {
            forgetDay(*day);
        } else {
            dropDayCaches();
            dayTotals_.reset();
            diaryText_->clear();
        }
    }
    if (document == DocumentName::library || document == DocumentName::profile)
        allRecipes.reset();
    markDirty(document);
    saveTimer_.start(); // restarts a running timer
    Q_EMIT changed();
}

void AppState::forgetDay(const QString& day)
{
    entriesByDay.remove(day);
    nutrientsByDay.remove(day);
    if (dayTotals_)
        dayTotals_->drop(day, entries);
    diaryText_->dropDay(day);
    loggedDays_->dropDay(day);
}

void AppState::flush()
{
    completeLoad(); // waits here for the rest of the diary: the save cannot wait for the loop
    saveInBackground();
    waitForSaves();
}

void AppState::saveInBackground()
{
    saveTimer_.stop();
    // Until the documents are read the fields hold defaults, not the user's data: writing
    // them would replace the stored history. What is dirty stays for the first save after.
    if (!loaded_ || restoring_ > 0)
        return;
    if (loadPending()) {
        // The recent days alone are not the diary: the save follows once the rest is in,
        // rather than waiting for it here.
        whenLoadCompleted([this] { saveInBackground(); });
        return;
    }
    if (dirty_.isEmpty())
        return;
    if (saveRefusal) {
        const QString reason = saveRefusal();
        if (!reason.isEmpty()) {
            refuseSave(reason);
            return;
        }
        refusedFor_.clear();
    }
    const QStringList names = std::exchange(dirty_, {});
    // The documents are copied from the fields here, on the event loop (the lists share their
    // memory, the records are copied in one block each, the diary's text is drafted); making
    // their texts and the writes happen on the writing thread, which takes saves in order, so
    // two writes of one document never overlap and the latest lands last. An edit in place
    // made after this reaches the next save, not this one.
    QList<SaveWorker::Document> documents;
    QList<SaveWorker::Failure> failures;
    for (const QString& name : names) {
        try {
            if (name == DocumentName::diary)
                documents.append({name, diaryText_->draft(entries)});
            else
                documents.append({name, std::make_shared<const StateData>(StateDocuments::copyOf(name, *this))});
        } catch (const std::exception& e) {
            failures.append({name, QString::fromUtf8(e.what())});
        }
    }
    writer_->submit(std::move(documents), std::move(failures));
    ++savesWriting_;
}

void AppState::waitForSaves()
{
    writer_->waitUntilIdle();
    takeSaveOutcomes();
}

void AppState::takeSaveOutcomes()
{
    for (const SaveWorker::Outcome& outcome : writer_->takeOutcomes()) {
        savesWriting_ = std::max(0, savesWriting_ - 1);
        for (const std::shared_ptr<DiaryText::Draft>& draft : outcome.composed)
            diaryText_->adopt(*draft);
        for (const QString& document : outcome.written)
            failedUnsaved_.removeAll(document);
        for (const SaveWorker::Failure& failure : outcome.failures)
            reportSaveFailure(failure.document, failure.error);
        // A save of other documents, handed over before an earlier failure came in, must
        // not tell that everything is saved while the failed document still waits.
        if (outcome.failures.isEmpty() && !outcome.written.isEmpty() && failedUnsaved_.isEmpty())
            Q_EMIT saveSucceeded();
    }
}

void AppState::reportSaveFailure(const QString& document, const QString& error)
{
    markDirty(document);
    if (!failedUnsaved_.contains(document))
        failedUnsaved_.append(document);
    qDebug().noquote() << QStringLiteral("Save failed for %1: %2").arg(document, error);
    Q_EMIT saveFailed(document, error);
}

void AppState::refuseSave(const QString& reason)
{
    // Each document told once for each reason: the retries ask again quietly.
    const bool newReason = reason != std::exchange(refusedFor_, reason);
    for (const QString& document : QStringList(dirty_))
        if (newReason || !failedUnsaved_.contains(document))
            reportSaveFailure(document, reason);
    refusedSaveRetry_.start();
}

void AppState::encodeDiaryAhead()
{
    // Copied on the event loop, encoded on the writing thread: the first save after start-up
    // then costs the event loop no more than any later one.
    const std::shared_ptr<DiaryText::Draft> draft = diaryText_->draft(entries);
    if (!draft->encodes())
        return;
    writer_->run([this, draft] {
        try {
            draft->compose();
        } catch (const std::exception&) {
            return; // the save that needs this entry reports it
        }
        QMetaObject::invokeMethod(
            this, [this, draft] { diaryText_->adopt(*draft); }, Qt::QueuedConnection);
    });
}

Json AppState::documentJson(const QString& name) const
{
    return StateDocuments::write(name, *this);
}

void AppState::sortLogs()
{
    StateDocuments::sortLogs(*this);
}
