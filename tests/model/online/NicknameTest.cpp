/*
 * Tests which characters survive when a nickname is cleaned.
 */
#include "model/online/Nickname.h"

#include <gtest/gtest.h>

namespace wl {

TEST(Nickname, KeepsOnlyDigitsLatinLettersAndHangulSyllables)
{
    // Single jamo, the accented é and an invalid byte are dropped too.
    EXPECT_EQ(Nickname::Clean(" Café_09 가힣ㄱㅏ猫[ff]\xFF!"), "Caf09가힣ff");
}

} // namespace wl
