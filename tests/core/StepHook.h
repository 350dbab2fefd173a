#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ProgressFile.h"

// Sets the save file's step hook for a scope; there is none after it.
class ScopedStepHook {
  public:
    explicit ScopedStepHook(ProgressFile::StepHook hook) {
        ProgressFile::SetStepHook(std::move(hook));
    }
    ~ScopedStepHook() { ProgressFile::SetStepHook(nullptr); }
    ScopedStepHook(const ScopedStepHook&) = delete;
    ScopedStepHook& operator=(const ScopedStepHook&) = delete;
};

// A hook that fails every `failed` step with `reason` while `*failing` holds.
inline ProgressFile::StepHook FailWhile(const bool* failing, ProgressFile::Step failed,
                                        int reason) {
    return [=](ProgressFile::Step step) { return *failing && step == failed ? reason : 0; };
}

// A hook that writes down every step.
inline ProgressFile::StepHook RecordInto(std::vector<ProgressFile::Step>* steps) {
    return [=](ProgressFile::Step step) {
        steps->push_back(step);
        return 0;
    };
}
