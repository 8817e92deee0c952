#include "model/documentview.h"

namespace {

class NoView final : public DocumentView {
public:
    bool IsVisible() override { return false; }
    void Show() override {}
    void InitializeWindow() override {}
};

NoView noView;
DocumentView* installed = nullptr;

}

DocumentView& TheDocumentView()
{
    return installed ? *installed : noView;
}

void InstallDocumentView(DocumentView* view)
{
    installed = view;
}
