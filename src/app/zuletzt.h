#pragma once

#include "einstellung.h"

#include <QStringList>

#include <functional>

class QMenu;

// The last maps opened or saved, newest first.
inline constexpr int ZuletztAnzahl = 8;

// Stored the moment it changes, whether or not the settings are saved at the end.
inline const Einstellung<QStringList> ZuletztListe{QStringLiteral("zuletztGeoeffnet"), {}};

// The list with `pfad` in front, once only, cut to ZuletztAnzahl.
QStringList ZuletztVorne(QStringList liste, const QString &pfad);

// Fills "Zuletzt geöffnet": "&1 NAME.map" to "&8 ...", the full path as tip;
// a file that is gone is greyed out and says so in its tip.
void ZuletztMenueFuellen(QMenu &menue, const QStringList &dateien, const std::function<void(const QString &)> &oeffnen);
