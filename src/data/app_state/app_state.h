#pragma once
// The one in-memory state: every user record, the per-day caches and the debounced
// saving of the five documents. Every operation that changes data ends in the change
// hook (markChanged): the document goes into the dirty set, the one 350 ms save timer
// restarts, and changed() is emitted at once, synchronously.

#include "data/app_state/state_data.h"
#include "data/store/file_store.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class Catalog;

class AppState : public QObject, public StateData {
    Q_OBJECT
public:
    static constexpr int saveDelayMs = 350;

    AppState(std::shared_ptr<const Catalog> catalog, FileStore store, QObject* parent = nullptr);
    ~AppState() override;

    const Catalog& catalog() const { return *m_catalog; }
    std::shared_ptr<const Catalog> catalogHandle() const { return m_catalog; }
    const FileStore& store() const { return m_store; }

    // "Today" and the time come from this clock (the local system time unless replaced).
    std::function<QDateTime()> clock;
    QDateTime now() const;
    QString today() const;

    bool loaded() const { return m_loaded; }
    // Reads the five documents (a damaged one falls back to its ".bak", and an unreadable
    // one is set aside and starts empty), then sets loaded and notifies once.
    void load();
    // Empties the state and loads it again; unsaved changes are dropped.
    void reload();
    // Cancels a pending save without writing.
    void dispose();

    // The change hook: `day` only with "diary" (none drops every day's caches).
    void markChanged(const QString& document, const std::optional<QString>& day = std::nullopt);
    // Marks a further document that the same operation touched, without notifying.
    void markDirty(const QString& document);
    // Writes every dirty document now. A failed one stays dirty and is logged as
    // "Save failed for <document>: <error>".
    void flush();
    // Stops the save timer and forgets what was dirty (restore and delete-all do this
    // before they replace the documents, so a late save cannot bring old data back).
    void discardPendingSaves();

    // The JSON of one document as the fields hold it now; throws std::invalid_argument
    // for a name that is not one of the five.
    Json documentJson(const QString& name) const;
    void sortLogs();

    const QStringList& dirtyDocuments() const { return m_dirty; }
    bool savePending() const { return m_saveTimer.isActive(); }

    // Run after a reminder setting changes and after every reload (the reminder service).
    std::function<void()> onRemindersChanged;

    // The operations, by area; each area's definitions live in app_state_<area>.cpp.
    // ---- diary operations ----
    // ---- recipe library, shopping list, plan and pantry ----
    // ---- trackers: water, steps, weights, exercise, reminders ----
    // ---- targets, day budget and profile ----
    // ---- progress statistics and achievements ----
    // ---- check-in and onboarding ----
    // ---- backup, restore and data deletion ----

    // Per-day caches; filled by the diary operations, dropped by the change hook.
    QHash<QString, SharedList<DiaryEntry>> entriesByDay;
    QHash<QString, Nutrients> nutrientsByDay;
    // The recipe list cache; dropped by "library" and "profile" changes.
    std::optional<SharedList<Recipe>> allRecipes;

Q_SIGNALS:
    void changed();

private:
    void loadDocument(const QString& name, StateData& into);

    std::shared_ptr<const Catalog> m_catalog;
    FileStore m_store;
    bool m_loaded = false;
    QStringList m_dirty;
    QTimer m_saveTimer;
};
