/* Added to the linker's own layout of libApp (INSERT keeps its default script) where no recorded order lays out
   its code: the registration code that every start runs sits together, ahead of the rest, so that the pages
   mapped at start hold little else. Matched by section name, which the compiler gives to template and inline
   code; a name that no longer matches leaves its sections where they were. */

SECTIONS
{
  /* Registering the QML types and meta-types of a module, and the records' JSON field tables built as the
     library loads. */
  .text.registration : {
    *(.text._ZZN9QtPrivate16QMetaTypeForType*)
    *(.text._Z41qRegisterNormalizedMetaType*)
    *(.text._Z21qmlCreateCustomParser*)
    *(.text._ZN11QQmlPrivate*)
    *(.text._ZN6movara4json5Field*)
    *(.text._ZNSt6vectorIN6movara4json5Field*)
  }
}
INSERT BEFORE .text;
