#pragma once
// A silent abort: a handler refuses the action it is part of without any message of its own
// (usually right after it showed one). The action guard swallows it; nothing else should.
#include <exception>

namespace zelta {

class SilentAbort : public std::exception {
public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void Abort() { throw SilentAbort(); }

}  // namespace zelta
