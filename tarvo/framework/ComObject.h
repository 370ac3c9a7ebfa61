// The IUnknown part of a COM object with one interface, used on one thread.
#pragma once
#include <windows.h>
#include <objbase.h>

namespace fw {

// Implements I's IUnknown for the object TSelf: answers for IUnknown and I, and deletes it at
// the last Release. It starts with one reference, its maker's.
template <class TSelf, class I>
class TComObject : public I {
public:
    TComObject() = default;
    TComObject(const TComObject&) = delete;
    TComObject& operator=(const TComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Object) override {
        if (!Object) return E_POINTER;
        *Object = nullptr;
        if (Iid != IID_IUnknown && Iid != __uuidof(I)) return E_NOINTERFACE;
        *Object = static_cast<I*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete static_cast<TSelf*>(this);
        return left;
    }

private:
    ULONG references_ = 1;
};

}  // namespace fw
