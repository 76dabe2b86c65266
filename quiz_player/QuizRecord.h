/*
 * Maps one 2108-byte quiz record: a three-byte header, eight text fields of capacity 255, a
 * picture name of 50, then the answer key and the condition of 2 each, all as length-prefixed
 * short strings. The assertions pin the size, the alignment and every offset, so a record can be
 * filled by copying raw file bytes. Changing any field's capacity breaks the build unless they
 * still hold.
 */
#pragma once
// One question record of a quiz file, laid out exactly as the file stores it.
#include "quiz_player/ShortString.h"

#include <cstddef>
#include <type_traits>

namespace engine {

struct TEnregistrementQCM {
    uint8_t Entete[3] = {}; // never read
    ShortString<255> Question;
    ShortString<255> Proposition1;
    ShortString<255> Proposition2;
    ShortString<255> Proposition3;
    ShortString<255> Proposition4;
    ShortString<255> Proposition5;
    ShortString<255> TexteBonneReponse;
    ShortString<255> TexteMauvaiseReponse;
    ShortString<50> NomImage;
    ShortString<2> CleReponses;
    ShortString<2> Condition;

    // Proposition k, for k from 1 to 5.
    const ShortString<255> &Proposition(int k) const
    {
        // Any k outside 1..4, including 0 or a negative number, returns Proposition5.
        switch (k) {
        case 1: return Proposition1;
        case 2: return Proposition2;
        case 3: return Proposition3;
        case 4: return Proposition4;
        default: return Proposition5;
        }
    }
};

// Each ShortString<C> takes C + 1 bytes: 3 + 8 × 256 + 51 + 3 + 3 = 2108.
static_assert(sizeof(TEnregistrementQCM) == 2108);
static_assert(alignof(TEnregistrementQCM) == 1);
static_assert(std::is_standard_layout_v<TEnregistrementQCM>);
// Being trivially copyable is what lets memcpy fill records straight from a read buffer.
static_assert(std::is_trivially_copyable_v<TEnregistrementQCM>);
static_assert(offsetof(TEnregistrementQCM, Entete) == 0);
static_assert(offsetof(TEnregistrementQCM, Question) == 3);
static_assert(offsetof(TEnregistrementQCM, Proposition1) == 259);
static_assert(offsetof(TEnregistrementQCM, Proposition2) == 515);
static_assert(offsetof(TEnregistrementQCM, Proposition3) == 771);
static_assert(offsetof(TEnregistrementQCM, Proposition4) == 1027);
static_assert(offsetof(TEnregistrementQCM, Proposition5) == 1283);
static_assert(offsetof(TEnregistrementQCM, TexteBonneReponse) == 1539);
static_assert(offsetof(TEnregistrementQCM, TexteMauvaiseReponse) == 1795);
static_assert(offsetof(TEnregistrementQCM, NomImage) == 2051);
static_assert(offsetof(TEnregistrementQCM, CleReponses) == 2102);
static_assert(offsetof(TEnregistrementQCM, Condition) == 2105);

} // namespace engine
