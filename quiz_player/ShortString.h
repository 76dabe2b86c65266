#pragma once
// Short strings as quiz files store them: a length byte, then a fixed capacity of 8-bit text.
#include "quiz_player/Windows1252.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

// Byte 0 is the length, bytes 1..C the text (only the first `longueur()` of them mean anything).
// Alignment 1 and no padding, so a record made of these maps the file byte for byte.
template <int C>
struct ShortString {
    static_assert(C >= 1 && C <= 255);
    static constexpr int Capacite = C;

    uint8_t Octets[C + 1] = {};

    uint8_t &operator[](int i) { return Octets[i]; }
    uint8_t operator[](int i) const { return Octets[i]; }

    // The length byte as stored; it may exceed the capacity in a damaged file.
    int longueur() const { return Octets[0]; }

    // The text bytes as they stand, cut to the capacity.
    QByteArray texte() const
    {
        return QByteArray(reinterpret_cast<const char *>(Octets + 1), std::min<int>(Octets[0], C));
    }

    // A short string holding `texte`, cut to the capacity; the unused bytes are zero.
    static ShortString depuis(const QByteArray &texte)
    {
        ShortString s;
        const int n = std::min<int>(texte.size(), C);
        s.Octets[0] = uint8_t(n);
        if (n > 0)
            std::memcpy(s.Octets + 1, texte.constData(), size_t(n));
        return s;
    }
};

// Scrambles text bytes 2..Position into running sums modulo 256. The length byte and the first
// text byte never change. Position is cut to the capacity so nothing past the string is touched.
template <int C>
void Crypt(ShortString<C> &S, int32_t Position)
{
    const int p = std::min<int32_t>(Position, C);
    for (int i = 2; i <= p; ++i)
        S.Octets[i] = uint8_t(S.Octets[i - 1] + S.Octets[i]);
}

// Undoes Crypt: text bytes Position down to 2 become differences of the stored bytes.
template <int C>
void DeCrypt(ShortString<C> &S, int32_t Position)
{
    const int p = std::min<int32_t>(Position, C);
    for (int i = p; i >= 2; --i)
        S.Octets[i] = uint8_t(S.Octets[i] - S.Octets[i - 1]);
}

// The plain text of a stored field: copied into a working string of capacity 255, its length
// cut to the field's capacity, then unscrambled. The field itself is never changed.
template <int C>
QByteArray TexteClair(const ShortString<C> &champ)
{
    ShortString<255> copie = ShortString<255>::depuis(champ.texte());
    DeCrypt(copie, copie.longueur());
    return copie.texte();
}

// The plain text of a stored field, for display.
template <int C>
QString TexteAffiche(const ShortString<C> &champ)
{
    return DepuisWindows1252(TexteClair(champ));
}

} // namespace engine
