/*
 * Edits a line of UTF-8 text held in three parts: what stands before the caret, what an input
 * method is still composing, and what stands after. The caret is the seam between them, so moving
 * it shifts characters from one part to another. Typing, pasting and deleting go through Type,
 * which inserts, redraws the label and reports the change; LateUpdate then places the caret from
 * the label's layout.
 */
#include "engine/ui/TextInput.h"

#include "engine/Application.h"
#include "engine/layout/Attributes.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Engine.h"
#include "engine/scene/View.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace wl {

WL_ELEMENT(TextInput);

namespace {

// In UTF-8 the bytes that continue a character have the top bits 10. Of the bytes C3 A9 the first
// starts a character and the second does not.
bool StartsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

int CharacterCount(std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// Takes a whole character with its continuation bytes, so that none is split; empty text gives an
// empty string.
std::string TakeFirst(std::string& text)
{
    size_t length = std::min<size_t>(1, text.size());
    while (length < text.size() && !StartsCharacter(text[length]))
        ++length;
    std::string first = text.substr(0, length);
    text.erase(0, length);
    return first;
}

std::string TakeLast(std::string& text)
{
    // The loop's condition itself steps back, and stops on the byte that starts the last
    // character, or at 0.
    size_t start = text.size();
    while (start > 0 && !StartsCharacter(text[--start])) {
    }
    std::string last = text.substr(start);
    text.erase(start);
    return last;
}

/// Enter stands for a button, so what keeps the pointer away, a cover or a closing screen, stops it too.
bool IsWithinReach(const Widget& field)
{
    const Node& node = field.GetNode();
    return node.IsInteractive() && View(Engine::Current().Root()).HitTest(node.ScreenPosition()) == &field;
}

} // namespace

void TextInput::Load(Attributes& attributes)
{
    Sprite::Load(attributes);
    attributes.Read("limit", _Limit);
}

void TextInput::Bind(Layout& layout)
{
    _Value = layout["Value"];
    _Hint = layout["Hint"];
    _Caret = layout["Caret"];
    _Value->SetLiteral(true);
}

// Leaves the caret at the end and does not call _OnChange, unlike Type. The limit holds here too.
void TextInput::SetText(const std::string& text)
{
    _Before = _Composing = _After = {};
    Insert(text);
    Redraw();
}

void TextInput::Focus()
{
    Input::GiveKeyboard(*this, *this);
}

void TextInput::OnDisable()
{
    // Another field may own the keyboard by now, and must keep it.
    if (Input::KeyboardOwner() == this)
        Input::ReleaseKeyboard();
}

void TextInput::Insert(const std::string& text)
{
    // A limit of 0 means none. Control characters, such as line breaks in pasted text, are taken
    // off and dropped. The cast matters where char is signed: bytes above 7F would count as
    // negative and be dropped too.
    for (std::string rest = text; !rest.empty() && (_Limit == 0 || CharacterCount(Text()) < _Limit);)
        if (const std::string character = TakeFirst(rest); static_cast<unsigned char>(character[0]) >= ' ')
            _Before += character;
}

void TextInput::Type(const std::string& text)
{
    _Composing.clear();
    Insert(text);
    Redraw();
    if (_OnChange)
        _OnChange();
}

void TextInput::Compose(const std::string& text)
{
    _Composing = text;
    Redraw();
}

void TextInput::PressKey(Key key)
{
    if (!_Composing.empty())
        return; // The keys are the input method's.
    switch (key) {
    // Moving the caret leaves the joined text as it was, so these four need no redraw.
    case Key::Left: _After.insert(0, TakeLast(_Before)); return;
    case Key::Right: _Before += TakeFirst(_After); return;
    case Key::Home: _After.insert(0, std::exchange(_Before, {})); return;
    case Key::End: _Before += std::exchange(_After, {}); return;
    case Key::Copy: return Application::SetClipboard(Text());
    case Key::Paste: return Type(Application::GetClipboard());
    // Typing nothing redraws and reports the deletion.
    case Key::Backspace: TakeLast(_Before); return Type({});
    case Key::Delete: TakeFirst(_After); return Type({});
    case Key::Back: return Input::ReleaseKeyboard();
    case Key::Enter:
        if (_OnSubmit && IsWithinReach(*this))
            _OnSubmit();
    }
}

void TextInput::LoseKeyboard()
{
    // Keeps what was being composed as typed text. It is moved out first, because Type clears
    // _Composing before it inserts.
    if (!_Composing.empty())
        Type(std::exchange(_Composing, {}));
}

void TextInput::Redraw()
{
    _Value->SetText(_Before + _Composing + _After);
    _Hint->SetActive(_Value->Text().empty());
}

void TextInput::LateUpdate()
{
    const bool editing = Input::KeyboardOwner() == this;
    // Shown for the first 0.6 of each second.
    _Caret->SetActive(editing && std::fmod(Time::UnscaledElapsed(), 1) < 0.6);
    if (!editing)
        return;
    // Counts characters, not bytes, and includes the composed ones, so the caret stands behind
    // them.
    const Vec2 caret = _Value->Laid().Caret(CharacterCount(_Before + _Composing));
    _Caret->SetWorldPosition(_Value->GetNode().WorldTransform().Apply({caret.x, 0}));
}

} // namespace wl
