#pragma once
// The history the crash writer makes, shared by the writer (which applies its steps)
// and the crash test (which reads back what a killed writer left).
//
// Step n brings every one of the five documents to one exact content, a function of n
// alone: the records of the last `window` steps (n-window, n], and stamps of n in the
// profile, logs and library. The steps are idempotent, so a writer started again after
// a kill can redo the step that was cut short. A document therefore always tells which
// step it holds, and any mix of two steps, or a stale record, shows.

#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <stdexcept>

namespace CrashHistory {

inline constexpr int window = 8;

inline QString dayOf(int step)
{
    return QDate(2000, 1, 1).addDays(step).toString(Qt::ISODate);
}

inline double kgOf(int step)
{
    return 60 + (step % 400) / 10.0;
}

inline QString idOf(char prefix, int step)
{
    return QLatin1Char(prefix) + QString::number(step);
}

// The step in an id such as "e12", or -1.
inline int stepOfId(const QString& id, char prefix)
{
    bool ok = false;
    const int step = id.size() > 1 && id[0] == QLatin1Char(prefix) ? id.mid(1).toInt(&ok) : -1;
    return ok ? step : -1;
}

template <typename T>
bool listed(const SharedList<T>& records, const QString& id)
{
    return std::any_of(records.cbegin(), records.cend(), [&](const Shared<T>& r) { return r->id == id; });
}

// Brings the state to step `step` through the state's own operations (the check-ins,
// which only the check-in flow adds, are appended directly).
inline void applyStep(AppState& state, int step)
{
    const QString day = dayOf(step);
    const int oldest = step - window; // this step and older ones go

    if (!listed(state.entries, idOf('e', step))) {
        auto entry = std::make_shared<DiaryEntry>();
        entry->id = idOf('e', step);
        entry->date = day;
        entry->name = QStringLiteral("entry %1").arg(step);
        entry->quantity = step;
        entry->unit = QStringLiteral("g");
        entry->unitNutrients = Nutrients({.kcal = double(step)});
        state.addEntry(entry);
    }
    for (const Shared<DiaryEntry>& entry : SharedList<DiaryEntry>(state.entries)) {
        if (stepOfId(entry->id, 'e') <= oldest)
            state.deleteEntry(entry);
    }

    auto weight = std::make_shared<WeightEntry>();
    weight->id = idOf('w', step);
    weight->date = day;
    weight->kg = kgOf(step);
    state.saveWeight(weight);
    for (const Shared<WeightEntry>& w : SharedList<WeightEntry>(state.weights)) {
        if (stepOfId(w->id, 'w') <= oldest)
            state.deleteWeight(*w);
    }
    state.setSteps(day, step);
    for (const QString& key : state.steps.keys()) {
        if (key <= dayOf(oldest)) // day keys sort as their days do
            state.setSteps(key, std::nullopt);
    }

    state.updateProfile([step](Profile& p) { p.firstName = QString::number(step); });

    auto item = std::make_shared<ShoppingItem>();
    item->id = idOf('s', step);
    item->name = QStringLiteral("item %1").arg(step);
    state.saveShoppingItem(item);
    for (const Shared<ShoppingItem>& s : SharedList<ShoppingItem>(state.shopping)) {
        if (stepOfId(s->id, 's') <= oldest)
            state.deleteShoppingItem(*s);
    }
    state.setRecipeNote(QStringLiteral("stamp"), QString::number(step));

    if (!listed(state.checkIns, idOf('k', step))) {
        auto checkIn = std::make_shared<CheckIn>();
        checkIn->id = idOf('k', step);
        checkIn->date = day;
        checkIn->kg = kgOf(step);
        state.checkIns.append(checkIn);
    }
    state.checkIns.removeIf([oldest](const Shared<CheckIn>& c) { return stepOfId(c->id, 'k') <= oldest; });
    state.markDirty(DocumentName::checkins);
}

// The marker file holds the last step whose flush completed, as decimal text padded
// with spaces to a fixed width (so each rewrite is one small write at offset 0).
inline constexpr int markerWidth = 16;

inline int markerStep(const QByteArray& bytes)
{
    return bytes.trimmed().toInt(); // 0 when empty: no step completed yet
}

class Mismatch : public std::runtime_error {
public:
    explicit Mismatch(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// The steps of a list of records, which must be exactly the window that ends at its last
// step; each record checked by `fits(record, step)`. Gives the last step, 0 for no record.
template <typename T, typename Fits>
int windowStep(const SharedList<T>& records, char prefix, Fits fits, const char* what)
{
    if (records.isEmpty())
        return 0;
    const int last = stepOfId(records.last()->id, prefix);
    int expected = std::max(1, last - window + 1);
    if (records.size() != last - expected + 1)
        throw Mismatch(QStringLiteral("%1: %2 records for step %3").arg(what).arg(records.size()).arg(last));
    for (const Shared<T>& r : records) {
        if (stepOfId(r->id, prefix) != expected || !fits(*r, expected))
            throw Mismatch(QStringLiteral("%1: record %2 where step %3 belongs").arg(what, r->id).arg(expected));
        ++expected;
    }
    return last;
}

// The step a loaded document holds (0: the document is absent or empty); throws
// Mismatch when its content is no single step's.
inline int stepIn(const QString& document, const StateData& data)
{
    const auto agree = [&](int a, int b, const char* what) {
        if (a != b)
            throw Mismatch(QStringLiteral("%1 holds %2 beside %3").arg(QLatin1String(what)).arg(a).arg(b));
        return a;
    };
    if (document == DocumentName::profile) {
        if (data.profile.firstName.isEmpty())
            return 0;
        const int step = data.profile.firstName.toInt();
        if (data.profile.currentWeightKg != kgOf(step))
            throw Mismatch(QStringLiteral("profile of step %1 with the weight of another").arg(step));
        return step;
    }
    if (document == DocumentName::diary) {
        return windowStep(
            data.entries, 'e',
            [](const DiaryEntry& e, int step) {
                return e.date == dayOf(step) && e.quantity == step && e.name == QStringLiteral("entry %1").arg(step);
            },
            "diary");
    }
    if (document == DocumentName::logs) {
        const int step = windowStep(
            data.weights, 'w', [](const WeightEntry& w, int s) { return w.date == dayOf(s) && w.kg == kgOf(s); },
            "weights");
        if (data.steps.size() != std::min(step, window))
            throw Mismatch(QStringLiteral("logs of step %1 hold %2 days of steps").arg(step).arg(data.steps.size()));
        for (int s = std::max(1, step - window + 1); s <= step; ++s)
            agree(data.steps.value(dayOf(s), -1), s, "steps");
        return step;
    }
    if (document == DocumentName::library) {
        const int step = windowStep(
            data.shopping, 's', [](const ShoppingItem& s, int n) { return s.name == QStringLiteral("item %1").arg(n); },
            "shopping");
        return agree(data.recipeNotes.value(QStringLiteral("stamp"), QStringLiteral("0")).toInt(), step, "library");
    }
    return windowStep(
        data.checkIns, 'k', [](const CheckIn& c, int s) { return c.date == dayOf(s) && c.kg == kgOf(s); }, "checkins");
}

} // namespace CrashHistory
