#include "shell/Misc.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
OpenHandler& handler()
{
    static OpenHandler h;
    return h;
}

QString withoutQuotes(const QString& command)
{
    if (command.size() >= 2 && command.startsWith(QLatin1Char('"')) && command.endsWith(QLatin1Char('"')))
        return command.mid(1, command.size() - 2);
    return command;
}

}

QUrl desktopUrlFor(const QString& sCommand)
{
    const QString target = withoutQuotes(sCommand);
    if (target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return QUrl(target, QUrl::TolerantMode);
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;  // a web address; one letter would be a Windows drive
    return QUrl::fromLocalFile(target);
}

void TMisc::Open(const QString& sCommand)
{
    if (handler()) {
        handler()(sCommand);
        return;
    }
    QDesktopServices::openUrl(desktopUrlFor(sCommand));
}

void setOpenHandler(OpenHandler h)
{
    handler() = std::move(h);
}
