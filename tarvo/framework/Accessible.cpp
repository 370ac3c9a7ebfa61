#include "framework/Accessible.h"

#include <utility>

namespace fw {

class TAccessibleHolder::TObject final : public IAccessible {
public:
    explicit TObject(const TAccessibleSource* Source) : source_(Source) {}

    void Disconnect() { source_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Out) override {
        if (!Out) return E_POINTER;
        if (Iid == IID_IUnknown || Iid == IID_IDispatch || Iid == IID_IAccessible) {
            *Out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *Out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: no type information; clients call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override {
        if (!Count) return E_POINTER;
        *Count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** Info) override {
        if (Info) *Info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override {
        if (!Parent) return E_POINTER;
        *Parent = nullptr;
        if (!source_) return RPC_E_DISCONNECTED;
        return AccessibleObjectFromWindow(source_->Wnd, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                          reinterpret_cast<void**>(Parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* Count) override {
        if (!Count) return E_POINTER;
        if (!source_) return RPC_E_DISCONNECTED;
        *Count = source_->Count();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Out) override {
        if (!Out) return E_POINTER;
        *Out = nullptr;
        int index;
        if (HRESULT hr = ElementOf(Child, index); hr != S_OK) return hr;
        return index < 0 ? E_INVALIDARG : S_FALSE;  // a simple element has no object
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override {
        return Text(Child, Name, [this](int index) { return index < 0 ? source_->Name : source_->Item(index).Name; });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* Value) override { return Nothing(Value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Description) override {
        return Text(Child, Description,
                    [this](int index) { return index < 0 ? std::wstring() : source_->Description(index); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override {
        if (!Role) return E_POINTER;
        VariantInit(Role);
        int index;
        if (HRESULT hr = ElementOf(Child, index); hr != S_OK) return hr;
        Role->vt = VT_I4;
        Role->lVal = index < 0 ? source_->Role : source_->Item(index).Role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override {
        if (!State) return E_POINTER;
        VariantInit(State);
        int index;
        if (HRESULT hr = ElementOf(Child, index); hr != S_OK) return hr;
        State->vt = VT_I4;
        if (index >= 0) {
            State->lVal = source_->Item(index).State;
        } else {
            const bool focused = GetFocus() == source_->Wnd && source_->Focused() < 0;
            State->lVal = STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0) |
                          (IsWindowVisible(source_->Wnd) ? 0 : STATE_SYSTEM_INVISIBLE);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* Help) override { return Nothing(Help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT, LONG* Topic) override {
        if (Topic) *Topic = 0;
        return Nothing(File);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* Shortcut) override { return Nothing(Shortcut); }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focus) override {
        if (!Focus) return E_POINTER;
        VariantInit(Focus);
        if (!source_) return RPC_E_DISCONNECTED;
        if (GetFocus() != source_->Wnd) return S_FALSE;
        Focus->vt = VT_I4;
        Focus->lVal = source_->Focused() + 1;  // CHILDID_SELF (0) when no element has it
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selection) override {
        if (!Selection) return E_POINTER;
        VariantInit(Selection);
        return source_ ? S_FALSE : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override {
        return Text(Child, Action,
                    [this](int index) { return index < 0 ? std::wstring() : source_->Item(index).DefaultAction; });
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override {
        return source_ ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height, VARIANT Child) override {
        if (!Left || !Top || !Width || !Height) return E_POINTER;
        int index;
        if (HRESULT hr = ElementOf(Child, index); hr != S_OK) return hr;
        RECT r{};
        if (index >= 0) {
            r = source_->Item(index).Screen;
        } else {
            GetClientRect(source_->Wnd, &r);
            MapWindowPoints(source_->Wnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
        }
        *Left = r.left, *Top = r.top, *Width = r.right - r.left, *Height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT* End) override {
        if (!End) return E_POINTER;
        VariantInit(End);
        int index;
        if (HRESULT hr = ElementOf(Start, index); hr != S_OK) return hr;
        const int count = source_->Count();
        int to = -1;
        if (index < 0) {
            if (Direction == NAVDIR_FIRSTCHILD) to = 0;
            if (Direction == NAVDIR_LASTCHILD) to = count - 1;
        } else if (Direction == NAVDIR_NEXT || Direction == NAVDIR_RIGHT) {
            to = index + 1;
        } else if (Direction == NAVDIR_PREVIOUS || Direction == NAVDIR_LEFT) {
            to = index - 1;
        }
        if (to < 0 || to >= count) return S_FALSE;
        End->vt = VT_I4;
        End->lVal = to + 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG X, LONG Y, VARIANT* Hit) override {
        if (!Hit) return E_POINTER;
        VariantInit(Hit);
        if (!source_) return RPC_E_DISCONNECTED;
        const POINT at{X, Y};
        for (int i = 0, count = source_->Count(); i < count; ++i) {
            const RECT r = source_->Item(i).Screen;
            if (PtInRect(&r, at)) {
                Hit->vt = VT_I4;
                Hit->lVal = i + 1;
                return S_OK;
            }
        }
        RECT client{};
        GetClientRect(source_->Wnd, &client);
        MapWindowPoints(source_->Wnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
        if (!PtInRect(&client, at)) return S_FALSE;
        Hit->vt = VT_I4;
        Hit->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override {
        int index;
        if (HRESULT hr = ElementOf(Child, index); hr != S_OK) return hr;
        if (index < 0) return DISP_E_MEMBERNOTFOUND;
        source_->DoDefaultAction(index);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // The element a child id names (-1 for the row itself); E_INVALIDARG for any other id.
    HRESULT ElementOf(const VARIANT& Child, int& Index) const {
        if (!source_) return RPC_E_DISCONNECTED;
        if (Child.vt != VT_I4) return E_INVALIDARG;
        if (Child.lVal == CHILDID_SELF) {
            Index = -1;
            return S_OK;
        }
        if (Child.lVal < 1 || Child.lVal > source_->Count()) return E_INVALIDARG;
        Index = Child.lVal - 1;
        return S_OK;
    }

    template <class Read>
    HRESULT Text(const VARIANT& Child, BSTR* Out, Read read) const {
        if (!Out) return E_POINTER;
        *Out = nullptr;
        int index;
        if (HRESULT hr = ElementOf(Child, index); hr != S_OK) return hr;
        const std::wstring text = read(index);
        if (text.empty()) return S_FALSE;
        *Out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *Out ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT Nothing(BSTR* Out) const {
        if (!Out) return E_POINTER;
        *Out = nullptr;
        return source_ ? S_FALSE : RPC_E_DISCONNECTED;
    }

    LONG refs_ = 1;
    const TAccessibleSource* source_;
};

TAccessibleHolder::TAccessibleHolder(TAccessibleSource Source) : source_(std::move(Source)) {}

TAccessibleHolder::~TAccessibleHolder() {
    if (!object_) return;
    object_->Disconnect();
    object_->Release();
}

IAccessible* TAccessibleHolder::Object() {
    if (!object_) object_ = new TObject(&source_);
    object_->AddRef();
    return object_;
}

LRESULT TAccessibleHolder::Answer(WPARAM WParam, LPARAM LParam) {
    if (static_cast<LONG>(LParam) != OBJID_CLIENT) return 0;
    IAccessible* object = Object();
    const LRESULT result = LresultFromObject(IID_IAccessible, WParam, object);
    object->Release();
    return result < 0 ? 0 : result;  // a failure leaves the system's default object
}

}  // namespace fw
