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
    : QObject(parent), m_catalog(std::move(catalog)), m_store(std::move(store)),
      m_diaryText(std::make_unique<DiaryText>()), m_loggedDays(std::make_unique<LoggedDayTally>())
{
    clock = [] { return QDateTime::currentDateTime(); };
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &AppState::saveInBackground);
    m_encodeAheadTimer.setSingleShot(true);
    connect(&m_encodeAheadTimer, &QTimer::timeout, this, &AppState::encodeDiaryAhead);
    // Hours ahead: a coarse timer may be late by minutes.
    m_midnightTimer.setSingleShot(true);
    m_midnightTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_midnightTimer, &QTimer::timeout, this, &AppState::watchDay);
    // Called on the grouping's thread; the result is taken in on the event loop.
    m_dayCacheFiller = std::make_unique<DayCacheFiller>(
        [this] { QMetaObject::invokeMethod(this, &AppState::takeDayCachesAhead, Qt::QueuedConnection); });
    // Called on the writing thread; the outcome is taken in on the event loop.
    m_writer = std::make_unique<SaveWorker>(
        m_store, [this] { QMetaObject::invokeMethod(this, &AppState::takeSaveOutcomes, Qt::QueuedConnection); });
}

AppState::~AppState()
{
    // Their threads post to this object.
    if (m_restReading.valid())
        m_restReading.wait();
    m_dayCacheFiller->stop();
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
    const bool moved = !m_watchedDay.isEmpty() && day != m_watchedDay;
    m_watchedDay = day;
    // The first moment of tomorrow, also where the clocks skip midnight; a timer that ends a
    // little early looks again at once.
    const qint64 untilMidnight = at.msecsTo(at.date().addDays(1).startOfDay());
    m_midnightTimer.start(std::chrono::milliseconds(std::clamp<qint64>(untilMidnight, 1, 25 * 3600 * 1000)));
    if (moved)
        Q_EMIT dayChanged();
}

void AppState::load()
{
    StateLoader reading(m_store, StateLoader::stampFor(now()));
    load(reading);
}

void AppState::load(StateLoader& reading)
{
    // The documents are read each on its own thread; the log lines come in document order.
    StateLoader::Result read = reading.take();
    for (const QString& line : std::as_const(read.log))
        qDebug().noquote() << line;
    m_recoveries = std::move(read.recoveries);
    for (const QString& name : std::as_const(read.toSaveAgain))
        markDirty(name);
    install(std::move(read.data), std::move(read.diaryRest), std::move(read.diary));
}

void AppState::completeLoad()
{
    if (!m_diaryRest.valid())
        return;
    DiaryRest rest = std::exchange(m_diaryRest, {}).get();
    for (const QString& line : rest.log)
        qDebug().noquote() << line;
    m_recoveries.append(rest.recoveries);
    for (const QString& name : rest.toSaveAgain)
        markDirty(name);
    const SharedList<DiaryEntry> recentDays = std::exchange(m_recentDays, {});
    // Nothing of the diary changed since the recent days came: what the rest was read with
    // (its text, its days' totals) is the diary's as it stands.
    const bool asRead = m_diaryRevision == m_revisionInstalled;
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
    if (!loadPending() || m_restReading.valid())
        return;
    m_restReading = std::async(std::launch::async, [this, rest = m_diaryRest] {
        rest.wait(); // reads it here, unless completeLoad() came first
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_restReading.wait(); // its thread is at its end
                m_restReading = {};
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
    m_afterLoad.push_back(std::move(then));
    completeLoadInBackground();
}

void AppState::loadCompleted()
{
    // Each asks again: a load started meanwhile (a reload) is waited for too.
    for (std::function<void()>& then : std::exchange(m_afterLoad, {}))
        QMetaObject::invokeMethod(
            this, [this, then = std::move(then)]() mutable { whenLoadCompleted(std::move(then)); },
            Qt::QueuedConnection);
}

void AppState::keepAsRead(DiaryRead diary)
{
    if (diary.entries != entries)
        return;
    m_dayTotals = std::move(diary.totals);
    if (diary.asEncoded)
        m_diaryText->keep(std::move(diary.text), entries, diary.placed);
}

void AppState::dropPendingLoad()
{
    // The files may be replaced or deleted next: the rest is not being read from them meanwhile.
    if (m_restReading.valid())
        m_restReading.wait();
    m_diaryRest = {};
    m_recentDays.clear();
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
    m_diaryRest = std::move(diaryRest);
    m_recentDays = m_diaryRest.valid() ? entries : SharedList<DiaryEntry>();
    dataInstalled();
    m_revisionInstalled = m_diaryRevision;
    if (diary)
        keepAsRead(std::move(*diary));
    m_writer->run([replaced] {});
    m_loaded = true;
    Q_EMIT changed();
}

void AppState::dataInstalled()
{
    dropDayCaches();
    m_dayTotals.reset();
    m_diaryText->clear();
    ++m_diaryRevision;
    // What works ahead on the whole diary waits for it.
    if (fillsDayCachesAhead && !loadPending())
        fillDayCachesAhead();
    else
        m_dayCacheFiller->stop(); // a grouping of the previous data must not land
    // Once the first frames are up, the diary's text is made on the writing thread.
    if (loadPending())
        m_encodeAheadTimer.stop();
    else
        m_encodeAheadTimer.start(encodeAheadDelayMs);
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
    m_saveTimer.stop();
    m_encodeAheadTimer.stop();
}

void AppState::discardPendingSaves()
{
    m_saveTimer.stop();
    m_writer->waitUntilIdle();
    m_writer->takeOutcomes();
    m_savesWriting = 0;
    m_dirty.clear();
    m_failedUnsaved.clear();
}

void AppState::markDirty(const QString& document)
{
    // Every change of the logs marks them, the operations that mark them without the change
    // hook (a check-in, clearing the history) included.
    if (document == DocumentName::logs)
        m_loggedDays->dropLogs();
    if (!m_dirty.contains(document))
        m_dirty.append(document);
}

void AppState::markChanged(const QString& document, const std::optional<QString>& day)
{
    if (document == DocumentName::diary) {
        ++m_diaryRevision;
        if (m_dayCacheFiller->pending())
            fillDayCachesAhead(); // what it groups is out of date
        if (day) {
            forgetDay(*day);
        } else {
            dropDayCaches();
            m_dayTotals.reset();
            m_diaryText->clear();
        }
    }
    if (document == DocumentName::library || document == DocumentName::profile)
        allRecipes.reset();
    markDirty(document);
    m_saveTimer.start(); // restarts a running timer
    Q_EMIT changed();
}

void AppState::forgetDay(const QString& day)
{
    entriesByDay.remove(day);
    nutrientsByDay.remove(day);
    if (m_dayTotals)
        m_dayTotals->drop(day, entries);
    m_diaryText->dropDay(day);
    m_loggedDays->dropDay(day);
}

void AppState::flush()
{
    saveInBackground();
    waitForSaves();
}

void AppState::saveInBackground()
{
    m_saveTimer.stop();
    // Until the documents are read the fields hold defaults, not the user's data: writing
    // them would replace the stored history. What is dirty stays for the first save after.
    if (!m_loaded || m_restoring > 0)
        return;
    completeLoad(); // the recent days alone are not the diary
    const QStringList names = std::exchange(m_dirty, {});
    if (names.isEmpty())
        return;
    // The documents are taken from the fields here, on the event loop; encoding the trees and
    // the diary's draft and the writes happen on the writing thread, which takes saves in
    // order, so two writes of one document never overlap and the latest lands last.
    QList<SaveWorker::Document> documents;
    QList<SaveWorker::Failure> failures;
    for (const QString& name : names) {
        try {
            if (name == DocumentName::diary)
                documents.append({name, m_diaryText->draft(entries)});
            else
                documents.append({name, documentJson(name)});
        } catch (const std::exception& e) {
            failures.append({name, QString::fromUtf8(e.what())});
        }
    }
    m_writer->submit(std::move(documents), std::move(failures));
    ++m_savesWriting;
}

void AppState::waitForSaves()
{
    m_writer->waitUntilIdle();
    takeSaveOutcomes();
}

void AppState::takeSaveOutcomes()
{
    for (const SaveWorker::Outcome& outcome : m_writer->takeOutcomes()) {
        m_savesWriting = std::max(0, m_savesWriting - 1);
        for (const std::shared_ptr<DiaryText::Draft>& draft : outcome.composed)
            m_diaryText->adopt(*draft);
        for (const QString& document : outcome.written)
            m_failedUnsaved.removeAll(document);
        for (const SaveWorker::Failure& failure : outcome.failures) {
            markDirty(failure.document);
            if (!m_failedUnsaved.contains(failure.document))
                m_failedUnsaved.append(failure.document);
            qDebug().noquote() << QStringLiteral("Save failed for %1: %2").arg(failure.document, failure.error);
            Q_EMIT saveFailed(failure.document, failure.error);
        }
        // A save of other documents, handed over before an earlier failure came in, must
        // not tell that everything is saved while the failed document still waits.
        if (outcome.failures.isEmpty() && !outcome.written.isEmpty() && m_failedUnsaved.isEmpty())
            Q_EMIT saveSucceeded();
    }
}

void AppState::encodeDiaryAhead()
{
    // Copied on the event loop, encoded on the writing thread: the first save after start-up
    // then costs the event loop no more than any later one.
    const std::shared_ptr<DiaryText::Draft> draft = m_diaryText->draft(entries);
    if (!draft->encodes())
        return;
    m_writer->run([this, draft] {
        try {
            draft->compose();
        } catch (const std::exception&) {
            return; // the save that needs this entry reports it
        }
        QMetaObject::invokeMethod(
            this, [this, draft] { m_diaryText->adopt(*draft); }, Qt::QueuedConnection);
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
