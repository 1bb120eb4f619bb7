/* Added to the linker's own layout of libApp (INSERT keeps its default script): the constants that every start
   reads sit together, ahead of the rest of the read-only data, so that the pages mapped at start hold little
   else. Matched by section name, which the compiler gives to string and number constants; a name that no
   longer matches leaves its sections where they were. */

SECTIONS
{
  /* String literals (the QML files' paths, the modules' names, the JSON keys), number constants and the
     meta-types' names, which the loading and registration read from every library folder. */
  /* The paths of the compiled QML files, which each folder's cache loader hashes as the library loads. Merged
     with the other literals, whose order the linker chooses by their hashes, they touched all of them. */
  .rodata.qml-paths : {
    *_qmlcache.dir/*(.rodata.str2*)
  }
  .rodata.literals : {
    *(.rodata.str*)
    *(.rodata.cst*)
    *(.rodata._ZN9QtPrivate16QMetaTypeForType*)
  }
  /* The trees and names of the resources, which each look-up of a resource path walks for every library
     folder until one holds the path; their files stay beside each other further on. */
  .rodata.resource-trees : {
    *(.rodata._ZL18qt_resource_struct)
    *(.rodata._ZL16qt_resource_name)
  }
}
INSERT BEFORE .rodata;
