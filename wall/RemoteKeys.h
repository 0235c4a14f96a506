#pragma once
// The virtual remote keyboards: each button sends one remote key code
// (CmdRemoteKey) to the selected screens.

#include <cstdint>
#include <span>

namespace wall {

constexpr uint8_t CmdRemoteKey = 0x20;

// A key of the keyboard whose codes depend on the controller model.
struct ModelRemoteKey {
    const char* name;
    const char* caption;
    uint8_t model3;   // code with BoardSel 3
    uint8_t other;    // code with every other model
    bool hidden;
};

// A key of the older keyboard, one code for every model.
struct RemoteKey {
    const char* name;
    const char* caption;
    uint8_t code;
    bool hidden;
};

std::span<const ModelRemoteKey> ModelRemoteKeys();   // 35 keys
std::span<const RemoteKey> OlderRemoteKeys();        // 25 keys

uint8_t RemoteKeyCode(const ModelRemoteKey& key, int boardSel);

}  // namespace wall
