// A data folder its owner made read-only stays so: the start takes only what the group and
// others may do, the program runs over it (it reads the documents, tells that it cannot
// save) and no document is rewritten. Posix modes, with the real program.
#include "support/program_process.h"

#include <QDirIterator>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

// Each entry's name, mode and bytes, the folder's own mode first.
QStringList folderContents(const QString& folder)
{
    const auto modeOf = [](const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? QString::number(info.st_mode & 07777, 8)
                                                                       : QStringLiteral("missing");
    };
    QStringList entries;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden); it.hasNext();) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        entries.append(QFileInfo(path).fileName() + QLatin1Char(' ') + modeOf(path) + QLatin1Char(' ') +
                       QString::fromLatin1(f.readAll().toBase64()));
    }
    entries.sort();
    entries.prepend(QStringLiteral("folder ") + modeOf(folder));
    return entries;
}

// In the child: a process of root is held to the modes like the folder's owner, which it is
// (the capability to pass over them is gone from what the program gets).
void asTheOwnerAlone()
{
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
}

void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

} // namespace

TEST(ReadOnlyDataFolder, KeepsItsModesAndDocumentsWhileTheProgramRunsOverIt)
{
    ProgramHome home;
    ASSERT_TRUE(home.isValid());
    home.writeFile(QStringLiteral("profile.json"), ProgramHome::onboardedProfile);
    home.writeFile(QStringLiteral("diary.json"), R"({"entries":[]})");
    for (const char* name : {"profile.json", "diary.json"})
        setMode(home.file(QLatin1String(name)), 0444);
    setMode(home.dataFolder(), 0555);
    QStringList expected = folderContents(home.dataFolder());
    // Only the group's and others' bits go.
    for (QString& entry : expected)
        entry.replace(QStringLiteral(" 555"), QStringLiteral(" 500"))
            .replace(QStringLiteral(" 444"), QStringLiteral(" 400"));

    ProgramRun program(home, {.script = QStringLiteral("entry Oats;quit"), .inChild = asTheOwnerAlone});
    const bool ended = program.finish();
    const QStringList after = folderContents(home.dataFolder());
    setMode(home.dataFolder(), 0700); // for the temporary folder to go
    ASSERT_TRUE(ended) << program.describe();
    EXPECT_EQ(program.exitCode(), 0) << program.describe();
    EXPECT_TRUE(program.output().contains(QLatin1String("script: quit"))) << "it ran\n" << program.describe();
    EXPECT_TRUE(program.log().contains(QLatin1String("Save failed for diary"))) << "and told\n" << program.describe();
    EXPECT_EQ(after, expected);
}
#endif
