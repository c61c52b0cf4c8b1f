// A compressed hour of use played against the real window over the heavy user of 1, 5, 10 and
// 20 years (or the years given as --years=N): start-up as the application starts (the diary
// read in two steps, the catalog on first use), then 50 foods through the search and the
// quantity sheet, each tab, water, a weight, a check-in, a backup, the food-diary export and
// a restore of that backup, each step given as the user gives it, with pauses between them in
// which the state's timers (the saves) run. The event loop is timed all along: a heartbeat
// timer, and every outermost event delivery with what it was. For each size it prints
// "Longest event-loop gap, N years: X ms (where)" and then every gap over one 60 Hz frame.
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/state_loader.h"
#include "data/catalog/catalog.h"
#include "data/services/file_dialogs.h"
#include "data/store/file_store.h"
#include "domain/recalibration/recommendation.h"
#include "support/heavy_user.h"
#include "support/page_bench.h"
#include "ui/common/control/search_field.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/page/navigator.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/foods/food_search_screen.h"
#include "ui/settings/data_settings.h"
#include "ui/shell/nav_destination.h"
#include "ui/shell/tandelo_app.h"
#include "ui/theme/theme_switcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace {

const QDateTime now(QDate(2025, 3, 5), QTime(9, 30));
constexpr double frameMs = 1000.0 / 60;

// One stretch in which the event loop answered nothing.
struct Gap {
    double ms = 0;
    QString where;
};

// The application with every outermost delivery timed: what ran longest is where a gap went.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (depth_++ > 0 || !watching_) {
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        // Read before the delivery, which may delete the receiver.
        const Receiver what{receiver->metaObject()->className(), receiver->objectName(),
                            receiver->parent() ? receiver->parent()->metaObject()->className() : nullptr,
                            int(event->type())};
        QElapsedTimer clock;
        clock.start();
        const bool handled = QApplication::notify(receiver, event);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        --depth_;
        if (ms > longestDelivery_.ms)
            longestDelivery_ = {ms, describe(what)};
        return handled;
    }

    // From now on; the gaps between heartbeats are attributed to the longest delivery in them.
    void watch(const QString* step)
    {
        step_ = step;
        watching_ = true;
        gaps_.clear();
        heartbeat_ = std::make_unique<QTimer>();
        heartbeat_->setTimerType(Qt::PreciseTimer);
        heartbeat_->setInterval(2);
        QObject::connect(heartbeat_.get(), &QTimer::timeout, [this] { beat(); });
        sinceBeat_.start();
        longestDelivery_ = {};
        heartbeat_->start();
    }
    std::vector<Gap> stop()
    {
        beat();
        heartbeat_.reset();
        watching_ = false;
        return std::exchange(gaps_, {});
    }

private:
    void beat()
    {
        const double ms = double(sinceBeat_.nsecsElapsed()) / 1e6;
        sinceBeat_.start();
        if (ms > frameMs)
            gaps_.push_back({ms, longestDelivery_.where});
        longestDelivery_ = {};
    }

    struct Receiver {
        const char* className;
        QString objectName;
        const char* parentClassName;
        int eventType;
    };

    QString describe(const Receiver& receiver) const
    {
        QString what = QString::fromLatin1(receiver.className);
        if (!receiver.objectName.isEmpty())
            what += QLatin1Char('#') + receiver.objectName;
        else if (receiver.parentClassName)
            what += QStringLiteral(" in ") + QString::fromLatin1(receiver.parentClassName);
        what += QStringLiteral(", event %1").arg(receiver.eventType);
        return (step_ ? *step_ : QString()) + QStringLiteral(": ") + what;
    }

    int depth_ = 0;
    bool watching_ = false;
    const QString* step_ = nullptr;
    Gap longestDelivery_;
    QElapsedTimer sinceBeat_;
    std::unique_ptr<QTimer> heartbeat_;
    std::vector<Gap> gaps_;
};

// Save dialogs that take the file as chosen at once, and an open dialog that gives the last
// backup saved.
class InstantDialogs : public FileDialogs {
public:
    void save(const FileDialogRequest&, const QString& name, const QByteArray& bytes,
              std::function<void(SaveOutcome)> done) override
    {
        if (name.endsWith(QStringLiteral(".json")))
            backup = bytes;
        done(SaveOutcome::written(QStringLiteral("/dev/null")));
    }
    void open(const FileDialogRequest&, qint64, std::function<void(OpenOutcome)> done) override
    {
        done({backup, {}, false, QStringLiteral("/dev/null")});
    }
    QByteArray backup;
};

// A click in the middle of the widget, as the pointer gives it.
void click(QWidget* on)
{
    const QPointF at = QRectF(on->rect()).center();
    const QPointF global = on->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(on, &release);
}

// The steps of the hour, each played on its own turn of the event loop after its pause.
struct Step {
    QString label;
    int pauseMs;
    std::function<void()> play;
};

struct Hour {
    TandeloApp& window;
    AppState& state;
    std::vector<Step> steps;
    int logged = 0; // foods logged through the sheet

    Navigator& navigator() const { return *window.findChild<Navigator*>(); }
    void add(QString label, int pauseMs, std::function<void()> play)
    {
        steps.push_back({std::move(label), pauseMs, std::move(play)});
    }

    void tab(const QString& label)
    {
        add(QStringLiteral("the ") + label + QStringLiteral(" tab"), 600,
            [this, label] { window.findChild<NavDestination*>(QStringLiteral("rail_") + label)->click(); });
    }

    void foods()
    {
        const QString words[] = {QStringLiteral("apple"),  QStringLiteral("rice"),   QStringLiteral("chicken"),
                                 QStringLiteral("milk"),   QStringLiteral("bread"),  QStringLiteral("egg"),
                                 QStringLiteral("cheese"), QStringLiteral("banana"), QStringLiteral("oats"),
                                 QStringLiteral("yogurt")};
        add(QStringLiteral("the food search opened"), 300,
            [this] { navigator().push(new FoodSearchScreen(MealType::lunch, state.today(), false)); });
        for (int food = 0; food < 50; ++food) {
            const QString& word = words[food % std::size(words)];
            for (qsizetype i = 0; i < word.size(); ++i)
                add(QStringLiteral("a keystroke in the search"), i + 1 < word.size() ? 80 : 400, [this, c = word[i]] {
                    sendKey(screen()->searchField(), Qt::Key(c.toUpper().unicode()), QString(c));
                });
            add(QStringLiteral("a food chosen"), 400, [this, food] {
                const auto& found = screen()->foods();
                if (!found.isEmpty())
                    screen()->choose(*found[food % std::min<qsizetype>(found.size(), 5)]);
            });
            add(QStringLiteral("the quantity sheet confirmed"), 500, [this] {
                if (BottomSheet* sheet = BottomSheet::topOf(&window)) {
                    if (auto* confirm = sheet->findChild<QPushButton*>(QStringLiteral("quantityConfirm"))) {
                        click(confirm);
                        ++logged;
                    }
                }
            });
            add(QStringLiteral("the search cleared"), 200, [this] {
                QLineEdit* field = screen()->searchField();
                field->selectAll();
                sendKey(field, Qt::Key_Backspace);
            });
        }
        add(QStringLiteral("the food search closed"), 300, [this] { navigator().popToRoot(); });
    }

    FoodSearchScreen* screen() const { return window.findChild<FoodSearchScreen*>(); }
    DataScreen* dataPage() const { return window.findChild<DataScreen*>(); }

    void trackers()
    {
        add(QStringLiteral("water on Home"), 800, [this] { state.addWater(state.today(), 250); });
        add(QStringLiteral("a weight"), 800, [this] {
            auto entry = std::make_shared<WeightEntry>(*state.weights.last());
            entry->id = QStringLiteral("hour-weight");
            entry->date = state.today();
            entry->kg -= 0.2;
            state.saveWeight(entry);
        });
        add(QStringLiteral("a check-in"), 800, [this] {
            const Profile profile = state.profile;
            const Recommendation recommendation = state.recommendFor(profile, std::nullopt);
            state.saveCheckIn(profile, recommendation, recommendation.targets, CheckInDecision::accepted, std::nullopt,
                              {});
        });
    }

    void dataSteps()
    {
        add(QStringLiteral("the Data page opened"), 500, [this] { navigator().push(new DataScreen); });
        add(QStringLiteral("a backup"), 1500, [this] { click(dataPage()->backupRow()); });
        add(QStringLiteral("the food-diary export"), 2000, [this] { click(dataPage()->csvRow(0)); });
        add(QStringLiteral("a restore picked"), 800, [this] { click(dataPage()->restoreRow()); });
        add(QStringLiteral("the restore confirmed"), 3000, [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* accept = top->findChild<QPushButton*>(QStringLiteral("confirmAccept"))) {
                    accept->click();
                    return;
                }
            }
        });
        add(QStringLiteral("the Data page closed"), 1500, [this] { navigator().popToRoot(); });
    }
};

// Plays the steps in turn, each after its pause, and quits the loop after the last.
void play(const std::vector<Step>& steps, QString& current)
{
    QEventLoop loop;
    std::size_t next = 0;
    std::function<void()> playNext = [&] {
        if (next == steps.size()) {
            loop.quit();
            return;
        }
        const Step& step = steps[next++];
        current = step.label;
        step.play();
        QTimer::singleShot(step.pauseMs, playNext);
    };
    QTimer::singleShot(0, playNext);
    loop.exec();
}

void runTheLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void hourOf(TimedApplication& app, const std::shared_ptr<const Catalog>& catalog, int years)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/heavy");
    const HeavyUserSize size = writeHeavyUser(path, catalog, now.date(), years);
    const std::optional<FileStore> store = FileStore::openAt(path);
    std::promise<std::shared_ptr<const Catalog>> read;
    read.set_value(catalog);

    QString step = QStringLiteral("start-up");
    std::vector<Gap> gaps;
    int logged = 0;
    {
        AppState state(read.get_future().share(), *store);
        state.clock = [] { return now; };
        StateLoader reading(*store, StateLoader::stampFor(now), Day::key(now.addDays(-1)));
        state.load(reading);
        TdThemeSwitcher theme(app);
        TandeloApp window(state, nullptr, &theme);
        window.resize(1200, 800);
        app.watch(&step);
        window.show();
        step = QStringLiteral("after the first frame");
        runTheLoopFor(2500); // the rest of the diary, the tabs built ahead, the diary encoded ahead

        Hour hour{window, state, {}};
        hour.foods();
        for (const char* tab : {"Home", "Meals", "Recipes", "Exercise", "Progress", "More", "Home"})
            hour.tab(QString::fromLatin1(tab));
        hour.trackers();
        hour.tab(QStringLiteral("More"));
        hour.dataSteps();
        play(hour.steps, step);
        logged = hour.logged;
        step = QStringLiteral("the last pause");
        runTheLoopFor(1500);
        gaps = app.stop();
    }
    std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.ms > b.ms; });
    std::printf("\n%d years: %d diary entries, %d water, %d weights; %d foods logged through the sheet\n", years,
                size.entries, size.water, size.weights, logged);
    if (gaps.empty()) {
        std::printf("Longest event-loop gap, %d years: under %.1f ms\n", years, frameMs);
        return;
    }
    std::printf("Longest event-loop gap, %d years: %.1f ms (%s)\n", years, gaps.front().ms,
                qPrintable(gaps.front().where));
    for (const Gap& gap : gaps)
        std::printf("  %7.1f ms  %s\n", gap.ms, qPrintable(gap.where));
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    TimedApplication app(argc, argv);
    useAppFontsAndTheme(app);
    const auto dialogs = std::make_shared<InstantDialogs>();
    FileDialogs::install(dialogs);
    const auto catalog = std::make_shared<const Catalog>(Catalog::load());
    const QStringList arguments = app.arguments();
    const bool asked = std::any_of(arguments.cbegin(), arguments.cend(),
                                   [](const QString& a) { return a.startsWith(QStringLiteral("--years=")); });
    const std::vector<int> sizes = asked ? std::vector<int>{yearsAsked(arguments)} : std::vector<int>{1, 5, 10, 20};
    for (const int years : sizes)
        hourOf(app, catalog, years);
    FileDialogs::install(nullptr);
    return 0;
}
