#pragma once

#include <string>

#include "engine/ui/text.h"

/// Fills the text on its object from a localisation key.
class UITextLookup : public engine::Component {
public:
    class IDelegate : public engine::Tracked {
    public:
        virtual ~IDelegate() = default;
        virtual void OnTextLocalised() = 0;
    };

    void SetText(std::string key);
    void SetDelegate(IDelegate* delegate) { m_delegate = delegate; }
    /// Does nothing when the key is the one last looked up.
    void LookupText();

    std::string m_stringKey;

private:
    void OnCreate() override;

    std::string m_prevStringKey;
    engine::Ref<engine::ui::Text> m_textObject;
    engine::Ref<IDelegate> m_delegate;
};
