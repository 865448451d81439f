#include "ui/Forms.h"

#include <QtGlobal>

namespace belvarin {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;

} // namespace belvarin

// Resources of a static library are registered by hand, outside any namespace.
void InitBelvarinResources()
{
    Q_INIT_RESOURCE(belvarin);
}
