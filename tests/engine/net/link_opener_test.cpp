/*
 * Checks which addresses may leave the game and what Open does with them. An address first has to
 * pass IsSafeHttpsUrl; then it goes to the platformOpen callback if one is set, and the callback's
 * result becomes Open's result.
 */
#include "engine/net/link_opener.h"

#include <gtest/gtest.h>

using fw::net::LinkOpener;

// Port, query and fragment are accepted. Quotes, blanks, shell characters, a user part before the
// host and a port with a letter in it are refused.
TEST(LinkOpener, OnlyPlainHttpsAddressesPass) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://store.example/app/org.fruitweave.game", true},
      {"https://fruitweave.example:8443/rate?id=org.fruitweave.game#top", true},
      {"https://a.example", true},
      {"http://store.example/app", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://store.example/app; rm -rf ~", false},
      {"https://store.example/$(reboot)\"", false},
      {"https://store.example/a'b", false},
      {"https://store.example/`id`", false},
      {"https://user@store.example/", false},
      {"https://store.example:80x/", false},
      {"https://store.example/\nSet-Cookie", false},
      {"HTTPS://store.example/", false},
      {" https://store.example/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkOpener::IsSafeHttpsUrl(c.url), c.ok) << c.url;
}

TEST(LinkOpener, HandsOnlyCheckedAddressesToThePlatform) {
  LinkOpener opener;
  std::vector<std::string> platform;
  opener.platformOpen = [&](const std::string& u) {
    platform.push_back(u);
    return true;
  };
  EXPECT_FALSE(opener.Open("https://store.example/x y"));
  EXPECT_TRUE(opener.Open("https://store.example/app"));
  EXPECT_EQ(platform, (std::vector<std::string>{"https://store.example/app"}));
  // A refusal by the platform must reach the caller even though the address itself was fine.
  opener.platformOpen = [](const std::string&) { return false; };
  EXPECT_FALSE(opener.Open("https://store.example/app"));

  // With no callback set, Open still succeeds, and the address can be read back from Opened().
  LinkOpener headless;  // no platform: recorded only
  EXPECT_TRUE(headless.Open("https://store.example/app"));
  EXPECT_EQ(headless.Opened().size(), 1u);
}
