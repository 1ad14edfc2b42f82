// SPDX-License-Identifier: GPL-3.0-or-later
// A modal dialog played step by step as a person would: each step runs once
// the events of the step before have been handled.
#pragma once

#include "DialogDriving.h"

#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace dialogtest {

using DialogStep = std::function<void(DialogRef)>;

inline void RunDialogSteps(std::shared_ptr<std::vector<DialogStep>> steps, std::size_t i = 0) {
  TBUITestWhenIdle([steps, i] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog) << "step " << i;
    (*steps)[i](dialog);
    if (i + 1 < steps->size()) RunDialogSteps(steps, i + 1);
  });
}
inline void PlayDialog(std::vector<DialogStep> steps) {
  RunDialogSteps(std::make_shared<std::vector<DialogStep>>(std::move(steps)));
}

// Command-A: the whole text of the focused field selected.
inline void SelectAllText() { TBUITestPressKey(TBUITestKeyCodeOf('a'), 'a', cmdKey); }

}  // namespace dialogtest
