#include "plans/CrosspointResend.h"

#include <algorithm>
#include <initializer_list>

namespace plans {

namespace {

struct ResendCodes {
    core::MatrixSignalType type;
    std::initializer_list<int> codes;
};

const ResendCodes kResend[] = {
    {core::MatrixVGA, {7,  8,  9,  16, 17, 21, 22, 25, 26, 27, 29, 30, 31, 32, 34, 37, 38, 40, 41, 43, 44, 46,
                       50, 51, 53, 54, 55, 56, 63, 66, 68, 70, 72, 73, 74, 76, 77, 78, 79, 80, 83, 85, 86, 90,
                       94, 97, 102, 103}},
    {core::MatrixAV, {5,  6,  7,  8,  11, 16, 18, 19, 21, 22, 23, 24, 27, 28, 30, 33, 34,  35,  36,  38, 39,
                      40, 41, 42, 43, 44, 46, 47, 48, 51, 52, 53, 54, 56, 57, 58, 59, 60,  62,  63,  68, 69,
                      70, 71, 73, 76, 77, 78, 79, 81, 82, 83, 84, 86, 87, 88, 89, 90, 91,  92,  93,  94, 97,
                      98, 99, 104, 106, 107, 109, 113, 119}},
    {core::MatrixDVI, {3, 5, 6, 7, 8, 10, 11, 13, 14, 16, 20, 24, 27, 30, 35, 36, 41, 45, 54, 55, 56}},
    {core::MatrixYUV, {2}},
};

const ResendCodes* CodesOf(int type) {
    for (const ResendCodes& r : kResend)
        if (r.type == type) return &r;
    return nullptr;
}

}  // namespace

bool IsResendProtocol(int type, int code) {
    const ResendCodes* r = CodesOf(type);
    return r && std::find(r->codes.begin(), r->codes.end(), code) != r->codes.end();
}

std::vector<int> ResendCodesWithoutStep(int type) {
    const ResendCodes* r = CodesOf(type);
    if (!r) return {};
    return std::vector<int>(r->codes.begin(), r->codes.end());
}

matrix::Transcript ResendCrosspoints(const core::AppState&, int, const RecallWall&) { return {}; }

}  // namespace plans
