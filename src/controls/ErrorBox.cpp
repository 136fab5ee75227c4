/*
 * Turns the exception being handled into text and shows it in a modal error box. ShowCurrentError
 * passes the style to DescribeCurrentError, which answers either a text or nothing, and nothing
 * means that no box appears.
 */
#include "ErrorBox.h"

#include "Exceptions.h"
#include "Transcoder.h"

#include <VNT/VNTMessageBox.h>
#include <zkocore/Localizer.h>
#include <zkoui/UI_Node.h>

namespace VNTUI {

using zkocore::Localize;
using zkocore::UTF16String;

namespace {

constexpr const char16_t* kUnknownError = u"Unknown Error";

// Rethrows the current exception to sort it by type, so outside a catch block it would end the
// program. The first matching handler wins, which is why the general VNTException comes after the
// special ones.
std::optional<UTF16String> DescribeCurrentError(const ErrorStyle& inStyle)
{
    try {
        throw;
    } catch (const VNT::OperationCancelledError&) {
        return std::nullopt;
    } catch (const VNT::VNTMsgIDException& exception) {
        return Localize(exception.GetMessageID());
    } catch (const VNT::VNTMessageException& exception) {
        return exception.GetMessage();
    } catch (const VNT::VNTException& exception) {
        // A coded exception whose style does not explain results is treated like any other. With
        // kAudienceErrors it shows its what(); with kExportSwitchErrors a coded one shows the
        // model's text, and one without a code shows "Unknown Error".
        const auto* coded = dynamic_cast<const VNT::VNTVRException*>(&exception);
        if (coded != nullptr && inStyle.explainsResults)
            return VNT::Transcoder::GetErrorText(coded->GetResult());
        return inStyle.showsWhat ? Localize(exception.what()) : kUnknownError;
    } catch (...) {
        return kUnknownError;
    }
}

} // namespace

void ShowErrorBox(const zkoui::ui::UI_Node& inNode, const char* inCaptionKey, const UTF16String& inText)
{
    VNTMessageBox(inNode.UI_GetDrawSupplier(), inNode.UI_GetRootNode(), Localize(inCaptionKey), inText,
                  MessageBoxType::kOK, Icon::kError);
}

void ShowCurrentError(const zkoui::ui::UI_Node& inNode, const ErrorStyle& inStyle)
{
    if (const std::optional<UTF16String> text = DescribeCurrentError(inStyle))
        ShowErrorBox(inNode, inStyle.captionKey, *text);
}

} // namespace VNTUI
