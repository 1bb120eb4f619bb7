#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace movara {

/// The static instance of a process-wide holder that code looks up by its type instead of receiving it;
/// kept only where the design names such an instance. The composition root installs the instance it
/// built and tests install their own, each for the lifetime of a Scope. Looking one up while none is
/// installed is a programming error.
template <typename T> class StaticInstance {
public:
    /// Installs an instance until it ends, then the one installed before it answers again.
    class Scope {
    public:
        /// An instance that the caller keeps alive for at least as long as the scope.
        explicit Scope(T &instance) : m_instance(&instance), m_previous(std::exchange(top(), this)) {}
        /// An instance owned by the scope, so that replace() can swap it for a fresh one.
        explicit Scope(std::unique_ptr<T> instance)
            : m_owned(std::move(instance)), m_instance(m_owned.get()), m_previous(std::exchange(top(), this))
        {
        }
        ~Scope()
        {
            // Scopes normally end in reverse order; one that ends early is taken out of the chain.
            for (Scope **link = &top(); *link; link = &(*link)->m_previous) {
                if (*link == this) {
                    *link = m_previous;
                    break;
                }
            }
        }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

        T &instance() const { return *m_instance; }

    private:
        friend class StaticInstance;
        std::unique_ptr<T> m_owned;
        T *m_instance;
        Scope *m_previous;
    };

    /// The installed instance, or null.
    static T *find() { return top() ? top()->m_instance : nullptr; }

    /// The installed instance; throws std::logic_error when none is installed.
    static T &get()
    {
        if (T *instance = find())
            return *instance;
        throw std::logic_error("no process-wide instance is installed");
    }

    /// Puts a fresh instance in place of the installed one; the innermost scope owns it from now on. The
    /// old instance is destroyed only after the fresh one answers lookups.
    static void replace(std::unique_ptr<T> fresh)
    {
        Scope *scope = top();
        if (!scope)
            throw std::logic_error("no process-wide instance is installed to replace");
        std::unique_ptr<T> old = std::exchange(scope->m_owned, std::move(fresh));
        scope->m_instance = scope->m_owned.get();
    }

private:
    static Scope *&top()
    {
        static Scope *innermost = nullptr;
        return innermost;
    }
};

} // namespace movara
