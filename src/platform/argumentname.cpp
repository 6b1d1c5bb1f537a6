/*
 * Finds the first command-line argument whose bytes do not survive Qt's file name decoding
 * unchanged, and builds the refusal message that shows that argument's bytes readably.
 */
#include "argumentname.h"

#include <QFile>

std::optional<QByteArray> UndarstellbaresArgument(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray roh(argv[i]);
        // Index 0, the program name, is skipped. An argument counts as unrepresentable when
        // decoding and encoding it again does not give back the same bytes.
        if (QFile::encodeName(QFile::decodeName(roh)) != roh)
            return roh;
    }
    return std::nullopt;
}

QString UndarstellbarMeldung(const QByteArray &argument)
{
    QString sichtbar;
    for (const char c : argument) {
        const auto b = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so a literal backslash cannot be mistaken for an
        // escape; byte 0xff becomes \xff.
        if (b >= 0x20 && b < 0x7f && b != '\\')
            sichtbar += QLatin1Char(c);
        else
            sichtbar += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("Der Name \"%1\" ist kein gültiges UTF-8 und lässt sich nicht darstellen; "
                          "Zendaro liest und schreibt keine Datei dieses Namens")
        .arg(sichtbar);
}
