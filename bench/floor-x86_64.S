# The floor: what any program that writes this line must at least cost,
# one write(2) and one exit(2), with no C library and no start-up code.
# bench/startup gives the line, LINE, and its LINE_LENGTH.
    .globl _start
    .text
_start:
    mov $1, %eax            # write(1, line, LINE_LENGTH)
    mov $1, %edi
    lea line(%rip), %rsi
    mov $LINE_LENGTH, %edx
    syscall
    mov $60, %eax           # exit(0)
    xor %edi, %edi
    syscall

    .section .rodata
line:
    .ascii LINE

    .section .note.GNU-stack, "", @progbits
