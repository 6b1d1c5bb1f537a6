/*
 * Loads the render module from a folder beside the executable, looks up its single exported entry,
 * and hands the command to it. The thumbnail command reuses this path by rewriting its arguments
 * into a render call with a preview size.
 */
#include "zeichenmodul.h"

#include "apperror.h"
#include "laden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

int ZeichenBefehl(const Argumente &a, Ausgaben io)
{
    // The module path is built from the executable's folder plus ZENDARO_MODUL_ORDNER. cleanPath
    // collapses any "." or ".." segments that folder name contains.
    const QString pfad = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                         + QLatin1String(ZENDARO_MODUL_ORDNER) + QLatin1String("/zendaro-map-render.so"));
    // Never unloaded: Qt Gui keeps state for the rest of the process.
    void *modul = dlopen(QFile::encodeName(pfad).constData(), RTLD_NOW | RTLD_LOCAL);
    // dlsym runs only if dlopen succeeded, so both failures reach the same message carrying
    // dlerror's text.
    void *einstieg = modul ? dlsym(modul, "zendaro_map_zeichnen") : nullptr;
    if (!einstieg) {
        Melden(io.err, errorBoxText(QStringLiteral("Das Bildmodul kann nicht geladen werden: %1")
                                        .arg(QString::fromLocal8Bit(dlerror()))));
        return Ende::EaFehler;
    }
    return reinterpret_cast<decltype(&zendaro_map_zeichnen)>(einstieg)(a, io);
}

namespace {

constexpr int kMaxVorschau = 2048;

// SIZE is the third positional argument. Zero stands for invalid: a non-number, "0" or "4096" all
// give 0.
int VorschauGroesse(const Argumente &a)
{
    bool ok = false;
    const int groesse = a.positionen.value(2).toInt(&ok);
    return ok && groesse >= 1 && groesse <= kMaxVorschau ? groesse : 0;
}

} // namespace

QString VorschauAufrufFehler(const Argumente &a)
{
    if (VorschauGroesse(a) > 0)
        return {};
    return QStringLiteral("die Größe erwartet eine ganze Zahl von 1 bis %1, nicht %2")
        .arg(kMaxVorschau)
        .arg(a.positionen.value(2));
}

int VorschauBefehl(const Argumente &a, Ausgaben io)
{
    // The copy becomes "render FILE" with OUT as the output, and the nonzero vorschau selects the
    // module's preview writer.
    Argumente vorschau = a;
    vorschau.ausgabe = a.positionen[1];
    vorschau.vorschau = VorschauGroesse(a);
    vorschau.positionen = QStringList{a.positionen[0]};
    return ZeichenBefehl(vorschau, io);
}
