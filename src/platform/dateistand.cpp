#include "dateistand.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

namespace {

// Maps are far smaller; hashing a larger file at every save would cost more
// than the identity and time already tell.
constexpr std::int64_t HashGrenze = std::int64_t(16) * 1024 * 1024;

} // namespace

DateiStand DateiStandLesen(const QString &pfad)
{
    DateiStand stand;
    struct stat info {};
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0)
        return stand;
    stand.vorhanden = true;
    stand.geraet = info.st_dev;
    stand.knoten = info.st_ino;
    stand.groesse = info.st_size;
    stand.zeitNs = std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    if (S_ISREG(info.st_mode) && stand.groesse <= HashGrenze) {
        QFile datei(pfad);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (datei.open(QIODevice::ReadOnly) && hash.addData(&datei))
            stand.pruefsumme = hash.result();
    }
    return stand;
}
