// The floor: what any program that writes this line must at least cost,
// one write(2) and one exit(2), with no C library and no start-up code.
// bench/startup gives the line, LINE, and its LINE_LENGTH.
    .globl _start
    .text
_start:
    mov x0, #1              // write(1, line, LINE_LENGTH)
    adrp x1, line
    add x1, x1, :lo12:line
    mov x2, #LINE_LENGTH
    mov x8, #64
    svc #0
    mov x0, #0              // exit(0)
    mov x8, #93
    svc #0

    .section .rodata
line:
    .ascii LINE

    .section .note.GNU-stack, "", @progbits
