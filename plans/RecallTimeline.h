#pragma once
// The pauses of a plan recall and a plan save (milliseconds), and the order
// in which sends and pauses come. All are sleeps of the caller's thread.
//
// A recall from the plan list, SwitchOrder 0:
//   1. The matrices, only while Matrix_Use is 1 (MatrixRecallyPlan, after the
//      plan's keys are loaded and the grid shows its sources):
//        VGA    its preset-recall command with the command's own pauses
//               (kPresetBetweenMs between its packages, kPresetPauseMs or
//               kPresetShortPauseMs after it, or kPresetEachByteMs after
//               each byte where it goes one byte a package), or its wired
//               outputs switched again, the matrix's delay after each command
//               (kResendPassPauseMs between the passes of a two-pass
//               protocol); then kMatrixStepPauseMs while its protocol is not
//               0, also when nothing was sent;
//        AV     the same;
//        DVI    the same;
//        YPbPr  the same, without kMatrixStepPauseMs.
//   2. MatrixToScreenPauseMs(MatrixToScreenTime).
//   3. The boards' recall frame (CmdPlanRecall) to the whole wall on the
//      wall link.
// SwitchOrder 1: 3, 2, 1. Any other SwitchOrder: 3 only.
//
// The remote recall: 1, then kRecallPauseMs; no board frame.
// A timed recall event: 1, kRecallPauseMs, the event's board frame to its
// own screens; then, where a matrix's protocol wants the prefix frame,
// kPrefixFramePauseMs and that frame; then kRecallPauseMs.
//
// A plan save: while Matrix_Use is 1 the preset-save commands of VGA, AV and
// DVI, each followed by kSavePauseMs while its protocol is not 0, then that
// of YPbPr (each with its own pauses as above); kSavePauseMs while the YPbPr
// protocol is not 0, whatever Matrix_Use says; then the boards' save frame
// (CmdPlanSave) to the whole wall.

namespace plans {

// After each of the VGA, AV and DVI recall steps.
constexpr int kMatrixStepPauseMs = 1000;
// Between the two passes of a two-pass crosspoint re-send.
constexpr int kResendPassPauseMs = 1000;

// A preset command's own pauses, by protocol (PresetCommands' tables).
constexpr int kPresetPauseMs = 500;        // after the command
constexpr int kPresetShortPauseMs = 200;   // after the command, on the protocols that wait less
constexpr int kPresetBetweenMs = 500;      // between the packages of a two-package command
constexpr int kPresetEachByteMs = 100;     // after each byte of a command sent one byte a package

// Between the matrices and the boards; MatrixToScreenTime counts tens of
// milliseconds here (the input-control window counts it in milliseconds).
constexpr int MatrixToScreenPauseMs(int matrixToScreenTime) { return matrixToScreenTime * 10; }

// After a remote or timed recall of the matrices, and at the end of a timed one.
constexpr int kRecallPauseMs = 200;
// Before the prefix frame of a timed recall.
constexpr int kPrefixFramePauseMs = 1000;

// After each of the VGA, AV and DVI preset-save commands, and after YPbPr's.
constexpr int kSavePauseMs = 500;

}  // namespace plans
