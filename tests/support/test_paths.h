#pragma once
// Where the build folder and the helper programs are, found from the running test
// executable rather than compiled in: the compiled tests are then the same in every clone,
// and a fresh checkout is served by the compiler cache.
#include <QCoreApplication>
#include <QDir>
#include <QString>

// The build folder (the test executables live in its tests/ folder).
inline QString testBuildDir()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

// A helper program that tests start as a child process (tests/helpers/<name>.cpp).
inline QString testHelperPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The program itself, as the build made it.
inline QString testProgramPath()
{
#ifdef Q_OS_WIN
    return testBuildDir() + QStringLiteral("/src/tandelo.exe");
#else
    return testBuildDir() + QStringLiteral("/src/tandelo");
#endif
}
