/*
 * Opens targets on the desktop. TMisc::Open passes the argument to a test handler when one is set;
 * otherwise desktopUrlFor turns it into a URL and openOnDesktop hands that to the desktop. On
 * freedesktop systems an asynchronous opener process reports a failure when it ends; elsewhere
 * QDesktopServices answers at once. Either way, a failure shows openFailedMessage.
 */
#include "shell/Misc.h"

#include "shell/Messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace {
OpenHandler& handler()
{
    static OpenHandler h;
    return h;
}

QString& opener()
{
    static QString program = QStringLiteral("xdg-open");
    return program;
}

QString withoutQuotes(const QString& command)
{
    // Only a pair of quotes at both ends is removed; a single quote character, of size 1, stays as
    // it is.
    if (command.size() >= 2 && command.startsWith(QLatin1Char('"')) && command.endsWith(QLatin1Char('"')))
        return command.mid(1, command.size() - 2);
    return command;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The freedesktop opener, run without a shell; its exit status says whether
// a program took the target. It may wait for that program, so the program
// goes on meanwhile and hears of a failure when the opener ends.
void openOnDesktop(const QUrl& url)
{
    // Parented to the application so it outlives this call; the finished handler, or the
    // failed-to-start handler, deletes it.
    auto* process = new QProcess(QCoreApplication::instance());
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    QObject::connect(process, &QProcess::finished, process, [process, url](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            showPlainMessage(openFailedMessage(url));
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, url](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by finished, which already reports them;
        // handling them here too would show two messages.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        showPlainMessage(openFailedMessage(url));
    });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(opener(), {target});
}
#else
void openOnDesktop(const QUrl& url)
{
    if (!QDesktopServices::openUrl(url))
        showPlainMessage(openFailedMessage(url));
}
#endif

}

QUrl desktopUrlFor(const QString& sCommand)
{
    const QString target = withoutQuotes(sCommand);
    if (target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return QUrl(target, QUrl::TolerantMode);
    const QUrl url(target, QUrl::StrictMode);
    // For example, "C:/x.pdf" parses with the one-letter scheme "c", so it is taken as a path.
    if (url.isValid() && url.scheme().size() > 1)
        return url;  // a web address; one letter would be a Windows drive
    return QUrl::fromLocalFile(target);
}

QString openFailedMessage(const QUrl& url)
{
    if (url.isLocalFile()) {
        return QStringLiteral("Non è stato possibile aprire il file.\n\nIl file si trova in:\n") +
               QDir::toNativeSeparators(url.toLocalFile());
    }
    return QStringLiteral("Non è stato possibile aprire l'indirizzo:\n") + url.toString();
}

void TMisc::Open(const QString& sCommand)
{
    if (handler()) {
        handler()(sCommand);
        return;
    }
    openOnDesktop(desktopUrlFor(sCommand));
}

void setOpenHandler(OpenHandler h)
{
    handler() = std::move(h);
}

void setDesktopOpener(const QString& program)
{
    opener() = program;
}
