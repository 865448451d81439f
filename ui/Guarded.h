#pragma once

#include "ui/ErrorWords.h"
#include "ui/MessageBox.h"

#include <exception>

namespace belvarin {

// Runs a handler; what it raises is shown in the error dialog and goes no further, so that no
// exception crosses the framework's own frames.
template <typename F> void Guarded(MessageBoxes& boxes, F&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        boxes.ShowErrorDialog(ErrorWords(e));
    }
}

// A slot that runs `handler` guarded.
template <typename F> auto GuardedSlot(MessageBoxes& boxes, F handler)
{
    return [&boxes, handler]() { Guarded(boxes, handler); };
}

} // namespace belvarin
