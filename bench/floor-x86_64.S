# The floor: what any program that writes this line must at least cost,
# one write(2) and one exit(2), with no C library and no start-up code.
    .globl _start
    .text
_start:
    mov $1, %eax            # write(1, line, 7)
    mov $1, %edi
    lea line(%rip), %rsi
    mov $7, %edx
    syscall
    mov $60, %eax           # exit(0)
    xor %edi, %edi
    syscall

    .section .rodata
line:
    .ascii "JEF\177\177.\n"

    .section .note.GNU-stack, "", @progbits
