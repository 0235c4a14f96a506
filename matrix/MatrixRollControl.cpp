#include "matrix/MatrixRollControl.h"

#include "matrix/ProtocolCatalogue.h"
#include "matrix/protocols/F4SumFrame.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

constexpr int kPauseMs = 21;
constexpr int kCreatek5PauseMs = 100;
// CREATEK5 goes on link 3 under the common flag as under the VGA flag.
constexpr LinkRule kCreatek5Link{3, 3};

// The kind character of a text maker, or 0 for an unknown kind.
char KindChar(const char (&chars)[4], int type) { return type >= 0 && type <= 2 ? chars[type] : 0; }

}  // namespace

Transcript MatrixRollControl(int Name, int Type, int /*Addr*/, int In, int Out, const core::LinkFlags& flags) {
    Transcript t;
    // A command that could be built goes out with its pause; none takes no pause.
    const auto command = [&t](int link, const std::optional<QByteArray>& bytes, bool text, int pauseMs) {
        if (!bytes) return;
        if (text)
            t.SendText(link, *bytes);
        else
            t.Send(link, *bytes);
        t.Sleep(pauseMs);
    };
    const int avLink = LinkFor(GeneralLinkRule(core::MatrixAV), core::MatrixAV, flags);
    switch (Name) {
    case RollMainvan:
        command(avLink, MainvanFrame(F4Shape::NoAddress7, false, In, Out, 0), false, kPauseMs);
        break;
    case RollExtron: {
        const char kind = KindChar("%$!", Type);
        FieldText text;
        text.Decimal(In).Add('*').Decimal(Out);
        if (kind != 0) text.Add(kind); else text.Fail();
        command(avLink, text.Result(), true, kPauseMs);
        break;
    }
    case RollCreatek5: {
        const char kind = KindChar("VAB", Type);
        FieldText text;
        text.Decimal(In);
        if (kind != 0) text.Add(kind); else text.Fail();
        text.Decimal(Out).Add(".\r");
        command(LinkFor(kCreatek5Link, core::MatrixVGA, flags), text.Result(), true, kCreatek5PauseMs);
        break;
    }
    default:
        break;
    }
    return t;
}

Transcript RollGroupTranscript(const MatrixRollGroup& group, const core::LinkFlags& flags) {
    Transcript t;
    const int n = RollEntryCount(group);
    for (int j = 0; j < n; ++j) {
        const SubRollEntry& e = group.Entries[j];
        t.Append(MatrixRollControl(e.Name, e.Type, e.Addr, e.In, e.Out, flags));
    }
    return t;
}

}  // namespace matrix
