/*
 * Hands both rich-edit classes to the class registry in one call.
 */
#include "platform/richtext/richtext_startup.h"

#include "platform/classes/class_registry.h"
#include "platform/richtext/rich_edit.h"

void RegisterRichTextClasses() { RegisterClasses<TCustomRichEdit, TRichEdit>(); }
