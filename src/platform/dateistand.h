#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// What identifies a file's content on disk without keeping it: which file
// (device and inode, so an atomic rename over it counts as a change), its
// size and modification time, and for small files a hash of the content,
// which a rewrite within the clock's resolution cannot hide from.
struct DateiStand
{
    bool vorhanden = false;
    std::uint64_t geraet = 0;
    std::uint64_t knoten = 0;
    std::int64_t groesse = 0;
    std::int64_t zeitNs = 0;
    QByteArray pruefsumme;

    bool operator==(const DateiStand &) const = default;
};

// The state of `pfad` now; vorhanden is false when it cannot be examined.
DateiStand DateiStandLesen(const QString &pfad);
