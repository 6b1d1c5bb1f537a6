#pragma once

#include "befehle.h"
#include "karte.h"

// stats: the ground of a map per group, whole and per area, its land and
// water regions and whether the areas reach each other over land; as text
// or JSON.
int StatistikBefehl(const Argumente &a, Ausgaben io);

// The usage error of stats' options, or empty.
QString StatistikAufrufFehler(const Argumente &a);

// check --symmetrie: lists the fields that break the mirror mode; 1 when
// there are any.
int SymmetrieMelden(const TKarte &karte, const Argumente &a, Ausgaben io);
// The usage error of --symmetrie, or empty.
QString SymmetrieAufrufFehler(const Argumente &a);
