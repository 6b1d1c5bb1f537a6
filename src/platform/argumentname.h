#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Qt holds names as text: bytes that are no valid UTF-8 become U+FFFD, which
// names another file (or none). Such an argument must be refused, never read
// or written under its changed name.

// The first argument after the program name that does not come back byte for
// byte when Qt decodes and encodes it again; nothing when all do.
std::optional<QByteArray> UndarstellbaresArgument(int argc, const char *const *argv);

// The refusal, with the argument's bytes outside printable ASCII as \xNN.
QString UndarstellbarMeldung(const QByteArray &argument);
