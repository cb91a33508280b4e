// An exception thrown from inside the C++ library and caught, in a program
// linked as the static fixedline is: exit status 0 only if the link keeps
// unwinding working (an unwinder that finds no frame aborts).
#include <stdexcept>
#include <string>

int main()
{
    try {
        static_cast<void>(std::string().at(1));
    } catch (const std::out_of_range&) {
        return 0;
    }
    return 1;
}
