/* The static build's sections that every run touches, moved next to the
   code and data that it touches anyway, so that they take no page fault
   of their own (lld, with the symbol ordering file; see HACKING.md):
   the start and end code and the indirect functions' PLT ahead of the
   ordered code, and the GOT ahead of .data.rel.ro, on the first page of
   the RELRO segment. The GOT is RELRO only with -z now, as the program is
   linked. */
SECTIONS {
  .init : { KEEP(*(SORT_NONE(.init))) }
  .fini : { KEEP(*(SORT_NONE(.fini))) }
  .iplt : { *(.iplt) }
} INSERT BEFORE .text;
SECTIONS {
  .got : { *(.got) }
  .got.plt : { *(.got.plt) }
} INSERT BEFORE .data.rel.ro;
