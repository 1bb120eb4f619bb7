/* Added to the linker's own layout of libApp (INSERT keeps its default script): the code and constants that
   every start runs and reads sit together, ahead of the rest, so that the pages mapped at start hold little
   else. Each group is matched by section name, which the compiler gives to template and inline code and to
   string and number constants; a name that no longer matches leaves its sections where they were. */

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

SECTIONS
{
  /* String literals (the QML files' paths, the modules' names, the JSON keys), number constants and the
     meta-types' names, which the loading and registration read from every library folder. */
  .rodata.literals : {
    *(.rodata.str*)
    *(.rodata.cst*)
    *(.rodata._ZN9QtPrivate16QMetaTypeForType*)
  }
}
INSERT BEFORE .rodata;
