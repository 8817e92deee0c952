/*
 * Keeps one replaceable view behind a reference; noView is defined before the slot because the
 * slot holds a reference to it.
 */
#include "model/documentview.h"
#include "model/installable.h"

namespace {

class NoView final : public DocumentView {
public:
    bool IsVisible() override { return false; }
    void Show() override {}
};

NoView noView;
Installable<DocumentView> installed(noView);

}

DocumentView& TheDocumentView()
{
    return installed.Get();
}

void InstallDocumentView(DocumentView* view)
{
    installed.Install(view);
}
