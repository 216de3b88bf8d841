// A shared library opened at run time, the first time it is wanted: a run that never needs it
// never loads it, nor the libraries it brings along.
#pragma once

namespace zp {

class LateLibrary {
public:
    // Opens the library; Complete() is false when it is not there.
    explicit LateLibrary(const char* file);

    // Looks the function up; one that is missing leaves the library incomplete.
    template <typename Function> void Find(Function*& function, const char* name)
    {
        function = reinterpret_cast<Function*>(Lookup(name));
        complete_ = complete_ && function != nullptr;
    }
    // The library was opened and every function looked up was found in it.
    bool Complete() const { return complete_; }

private:
    void* Lookup(const char* name) const;

    void* handle_;
    bool complete_;
};

} // namespace zp
