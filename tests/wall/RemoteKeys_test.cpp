/*
 * Checks the two remote-key tables and RemoteKeyCode. Each table is counted by distinct names and
 * hidden keys, and a few keys are looked up by model number.
 */
#include "wall/RemoteKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(RemoteKeys, TablesHoldEveryKeyOnce) {
    std::set<std::string> names;
    int hidden = 0;
    for (const wall::ModelRemoteKey& k : wall::ModelRemoteKeys()) {
        names.insert(k.name);
        hidden += k.hidden;
    }
    // A set keeps one copy of each name, so a duplicated name would bring this count below 35.
    EXPECT_EQ(names.size(), 35u);
    EXPECT_EQ(hidden, 6);
    names.clear();
    hidden = 0;
    for (const wall::RemoteKey& k : wall::OlderRemoteKeys()) {
        names.insert(k.name);
        hidden += k.hidden;
    }
    EXPECT_EQ(names.size(), 25u);
    EXPECT_EQ(hidden, 4);
}

TEST(RemoteKeys, CodeFollowsTheModel) {
    auto key = [](const std::string& name) {
        for (const wall::ModelRemoteKey& k : wall::ModelRemoteKeys())
            if (name == k.name) return k;
        // An unknown name records a failure but still returns a default key, so the remaining
        // expectations run.
        ADD_FAILURE() << name;
        return wall::ModelRemoteKey{};
    };
    EXPECT_EQ(wall::RemoteKeyCode(key("btnDisplay"), 3), 14);
    EXPECT_EQ(wall::RemoteKeyCode(key("btnDisplay"), 5), 15);
    // Model 0 is expected to give the same code as model 5, not as model 3.
    EXPECT_EQ(wall::RemoteKeyCode(key("btnDisplay"), 0), 15);
    EXPECT_EQ(wall::RemoteKeyCode(key("btn0"), 5), 17);
    EXPECT_EQ(wall::RemoteKeyCode(key("btnFWall"), 5), 16);
    EXPECT_EQ(wall::RemoteKeyCode(key("btnOk"), 5), 0x19);
    EXPECT_EQ(wall::RemoteKeyCode(key("btnOk"), 3), 9);
}

}  // namespace
